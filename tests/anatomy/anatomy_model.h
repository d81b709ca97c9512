#pragma once
// What the anatomy of a value must say, worked out on GMP rationals from the value's bits:
// the neighbours are the next encodings (libm's nextafter, the pattern's next significand),
// never the anatomy's own spacing rule.
#include <string>

#include "exact_anatomy.h"
#include "anatomy/number_anatomy.h"

struct ExpectedAnatomy {
  std::string exact, below, above, spacingBelow, spacingAbove, encoding;
  std::string textError;            // every digit
  exact::LeadingText textRelative;  // 40 digits
};

ExpectedAnatomy ModelAnatomy(Extended value, NumberFormat format, const std::string& separator);

// The exact rational of a finite extended value.
mpq_class RationalOfValue(Extended value);
exact::Format ModelFormat(NumberFormat format);
