#include "exponential.h"

#include "fp_exceptions.h"
#include "soft_exponential.h"

// One exponential for every build: the software one, correctly rounded but for results
// within 2^-100 of a rounding boundary. glibc's expl, which the unit could run, is off by
// one unit in the last place for about 6% of arguments, and so would show other digits
// in about one value text in 700,000 than a build without the x87 unit.
Extended ExpExtended(Extended x) {
  const Extended result = Compose(Decompose(SoftExp(SoftExtended(x))));
  if (IsInfinite(result) && !IsInfinite(x)) throw EOverflow();
  return result;
}
