#pragma once
// The anatomy of one value in its format: exact decimal, fields, encoding, neighbours and
// the error of the 15-digit value text. Texts use value text's decimal separator.
#include <string>

#include "number_format.h"
#include "numeric/extended.h"
#include "rounding_step.h"

struct NumberAnatomy {
  NumberFormat format = NumberFormat::kExtended;
  NumberClass numberClass = NumberClass::kZero;
  bool negative = false;
  std::string exact;  // every digit; "0", "-0", "INF", "-INF", "NAN"

  int biasedExponent = 0;  // the exponent field
  int exponent = 0;        // unbiased: of the leading bit; a subnormal's and a zero's is the
                           // smallest normal's, an infinity's and a NaN's field minus bias
  std::string significand; // binary, the integer bit first ("1.0100..."), stored or not
  bool integerBitStored = false;  // extended stores it; single and double imply it
  std::string encoding;    // hexadecimal, upper case: 8, 16 or 20 digits

  // Finite values only: the next values below and above in the format, exact ("INF" past
  // the largest), and the distances to them. At a power of two the one below is half the
  // one above. Past the largest value the spacing is that of its binade.
  bool hasNeighbours = false;
  std::string below, above;
  std::string spacingBelow, spacingAbove;

  std::string valueText;       // the 15-digit text the programs show
  std::string textError;       // value text minus the exact value, exact (finite values)
  ExactText textRelativeError; // that over the exact value (finite nonzero values)
};

// `value` is a value of `format`, widened (a single or double widens exactly). One not
// representable there is first rounded to it, as a store would, without overflow checks.
// Takes well under a millisecond, also for the extended subnormals.
NumberAnatomy AnatomyOf(Extended value, NumberFormat format, char32_t separator);
