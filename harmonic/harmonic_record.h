#pragma once
// The record of the harmonic stall run, kept to what teaches (the run has 2^21 passes):
// for each binade of the sum, its first and last pass, the spacing there, and from which
// pass on each term is less than a whole spacing (and so adds a whole one); the final tie;
// and at each of those passes the stored sum beside the true partial sum H(n).
#include <string>
#include <vector>

#include "anatomy/operation_rounding.h"
#include "harmonic_stall.h"

struct HarmonicBinade {
  int exponent = 0;             // the sums of this binade lie in [2^exponent, 2^(exponent + 1))
  long firstPass = 0, lastPass = 0;
  std::string spacing;          // between neighbouring singles there, exact
  // From this pass on each term is below a spacing but above half of one, so the
  // addition rounds it up to a whole spacing (0 when no term of the binade is).
  long firstBelowSpacing = 0;
  // The first term at or below half a spacing, which leaves the sum unchanged (0: none).
  long firstAtMostHalf = 0;
};

struct HarmonicSample {
  long n = 0;            // after n passes (n terms summed)
  Extended value = 0;    // the stored sum, widened
  std::string stored;    // the stored sum, exact
  std::string trueSum;   // H(n), 25 significant digits
  std::string excess;    // stored minus H(n), 25 significant digits
  // That pass's addition: the stored sum before it, and its rounding of sum + term, in
  // ulp and u of single.
  Extended before = 0;
  OperationRounding::Measured addition;
};

struct HarmonicRecord {
  HarmonicResult result;
  std::vector<HarmonicBinade> binades;
  std::vector<HarmonicSample> samples;  // by n
  // The last pass: the term, and whether the addition was a tie broken to the even sum.
  std::string lastTerm;
  bool lastAdditionTie = false;
};

// The run with its observer, then the texts (the H(n) beside each sample).
HarmonicRecord RecordHarmonicStall(char32_t separator);

// Only the run with its observer, no texts: what listening costs the run.
HarmonicResult ObserveHarmonicStall();
