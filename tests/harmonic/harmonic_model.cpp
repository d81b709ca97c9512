#include "harmonic_model.h"

#include "exact_rounding.h"

namespace {

// Nothing here comes near the limits of single, so every rounding succeeds.
mpq_class InSingle(const mpq_class& value) {
  return *exact::RoundToFormat(*exact::RoundToFormat(value, exact::kExtendedFormat), exact::kSingleFormat);
}

}  // namespace

HarmonicModelOutcome ModelHarmonicStall() {
  HarmonicModelOutcome out{1, 0};
  mpq_class prev;
  do {
    const mpq_class term = InSingle(1 / out.n);
    prev = out.sum;
    out.sum = InSingle(out.sum + term);
    out.n = InSingle(out.n + 1);
  } while (prev != out.sum);
  return out;
}
