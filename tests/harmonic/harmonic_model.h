#pragma once
// The harmonic stall run as the evaluation rule defines it, on exact rationals: 1/n is
// rounded to extended, then to single; each sum is rounded to extended, then to single.
#include <gmpxx.h>

struct HarmonicModelOutcome {
  mpq_class n, sum;
};

HarmonicModelOutcome ModelHarmonicStall();
