#include "exponential.h"

#include "fp_exceptions.h"

#ifdef EXPLORERS_EXTENDED_IN_SOFTWARE
#include "soft_exponential.h"

Extended ExpExtended(Extended x) {
  const Extended result = SoftExp(x);
  if (IsInfinite(result) && !IsInfinite(x)) throw EOverflow();
  return result;
}

#else

// glibc's expl on x86-64 is computed on the x87 unit with extra precision and stays
// within one unit in the last place of extended, finer than the platform's 2^x method.
Extended ExpExtended(Extended x) {
  const Extended result = expl(x);
  if (IsInfinite(result) && !IsInfinite(x)) throw EOverflow();
  return result;
}

#endif
