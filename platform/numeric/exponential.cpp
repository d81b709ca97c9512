#include "exponential.h"

#include "fp_exceptions.h"

// glibc's expl on x86-64 is computed on the x87 unit with extra precision and stays
// within one unit in the last place of extended, finer than the platform's 2^x method.
Extended ExpExtended(Extended x) {
  const Extended result = expl(x);
  if (IsInfinite(result) && !IsInfinite(x)) throw EOverflow();
  return result;
}
