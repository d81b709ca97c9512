#pragma once
// The stalled run's own terms summed five ways, so that what the order and the method of a
// summation cost can be read side by side: (a) forward, as the run did; (b) backward;
// (c) compensated (Kahan: y = term - c; t = sum + y; c = (t - sum) - y; sum = t); (d)
// pairwise ([lo, hi) as [lo, mid) + [mid, hi), mid = lo + (hi - lo) / 2, one term at a
// leaf); (e) the whole run in double, its own double terms, as many of them. All under the
// program's rule: each operation in extended, each assignment stored in single (double for
// (e)), so (a) gives the run's own Sum.
#include <array>
#include <string>

#include "numeric/extended.h"

enum class Cure { kForward, kBackward, kCompensated, kPairwise, kDouble };
constexpr std::array<Cure, 5> kCures = {Cure::kForward, Cure::kBackward, Cure::kCompensated, Cure::kPairwise,
                                        Cure::kDouble};

struct CureSum {
  Cure cure = Cure::kForward;
  Extended sum = 0;  // as stored (single, or double for kDouble), widened
  // The exact sum of the terms it added, every digit, and the sum's distance from it and
  // from the true H(n), each also in units in the last place of a single at the sum.
  std::string exactTerms;
  std::string errorAgainstTerms, ulpsAgainstTerms;
  std::string errorAgainstTrue, ulpsAgainstTrue;
};

struct HarmonicCures {
  long terms = 0;  // n: the terms 1/1 .. 1/n, each rounded to its format when formed
  std::array<CureSum, 5> sums;
  std::string trueSum;             // H(n), 25 significant digits
  std::string nearestSingle;       // the single nearest the exact sum of the single terms
  std::array<bool, 5> isNearest{};  // which sums are that single
};

// The five sums of the terms 1/1 .. 1/n (the run: n = 2^21).
HarmonicCures SumTheTerms(long n, char32_t separator);

// The method's name, as a table row reads it: "(c) compensated".
std::string CureName(Cure cure);
