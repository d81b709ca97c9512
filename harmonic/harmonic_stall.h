#pragma once
// The harmonic stall run: 1 + 1/2 + 1/3 + ... in single precision until adding the next
// term leaves the sum unchanged.
#include "numeric/extended.h"

struct HarmonicResult {
  Extended N;    // the final counter: one more than the index of the term that was lost
  Extended Sum;  // the single at which the sum stalled
};

HarmonicResult SumHarmonicToStall();
