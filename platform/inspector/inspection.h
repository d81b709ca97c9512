#pragma once
// What the inspector shows about one number: the texts of its named controls, the run's
// steps and a picture, all worked out before a window shows them.
#include <string>
#include <string_view>

#include "anatomy/number_format.h"
#include "inspector/plot.h"
#include "inspector/steps_table.h"
#include "numeric/extended.h"

struct Inspection {
  // Shown above the fields: why there is nothing to show, or that the text in the window no
  // longer is the run's. Empty when all is well.
  std::string Notice;
  bool hasNumber = false;  // the fields below are filled

  std::string Shown;       // the text as the window shows it, and where it comes from
  std::string Format;      // "single", "double" or "extended"
  std::string ExactValue;  // every digit; a long one followed by a line stating its length
  std::string Bits;        // sign, exponent and significand, one group each, a space between
  std::string Hex;         // "0x" and the whole encoding
  std::string Below, Above, Spacing;
  std::string Origin;      // how the number came about, a line per step
  StepsTable Steps;
  Plot Picture;
  // The inspected number's rounding on a number line zoomed to its format's neighbours
  // (empty where no rounding formed it).
  Plot Rounding;
  // What theory says of the run: its condition, a bound on its rounding error beside the
  // error, the error's parts, the cure ("" for a run that has none to tell).
  std::string Condition;
  // The run's numbers formed other ways, side by side (no columns: none).
  StepsTable Cures;
};

// The fields of one number of `format` (a value of it, widened); Shown and Origin as given.
Inspection InspectNumber(Extended value, NumberFormat format, std::string shown, std::string origin,
                         char32_t separator);

// The notices.
Inspection NothingToInspectYet(std::string_view runButton);  // before any run
Inspection NothingToShow(std::string_view why);
// After the user typed over a result: the inspection of the run's value, told so.
void MarkTypedOver(Inspection& inspection, std::string_view typed, std::string_view runText);

// The bits of an encoding in upper-case hex, grouped: sign, exponent, significand.
std::string BitsOfEncoding(std::string_view hex, NumberFormat format);

// How a rounding step reads: "exact", "rounded up", "rounded down, a tie broken to even".
struct RoundingStep;
std::string DirectionText(const RoundingStep& step);
// The same as a table's cell says it: "exact", "up", "down, tie to even".
std::string ShortDirectionText(const RoundingStep& step);
