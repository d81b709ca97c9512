#pragma once
// The exponential series as the evaluation rule defines it, on exact rationals: every
// operation's exact result is rounded to extended, and a stored result once more to P.
#include <gmpxx.h>

#include <optional>
#include <vector>

#include "exact_rounding.h"

enum class SeriesStore { kTerm, kSum, kCounter };

struct SeriesOverflow {
  int pass;            // 1 for the first pass through the loop
  SeriesStore store;   // the assignment that did not fit
};

struct SeriesModelOutcome {
  mpq_class n, sum, lastTerm;
  int passes = 0;
  std::optional<SeriesOverflow> overflow;  // set when the run stopped with an overflow
  std::vector<mpq_class> terms, sums;       // as stored in each complete pass
};

enum class ProductRounding {
  kExtended,     // term * x stays in extended until the quotient is stored (the run's way)
  kStoredFirst,  // term * x rounded to P before dividing: a different computation
};

// Runs until the stored term is below eps or exactly zero. x and eps must be values of P.
SeriesModelOutcome ModelExpSeries(const mpq_class& x, const mpq_class& eps, const exact::Format& p,
                                  ProductRounding product = ProductRounding::kExtended);
