#include "exp_series_model.h"

#include <stdexcept>

namespace {

// The exact result of one operation, rounded to extended as it is formed.
mpq_class InExtended(const mpq_class& value) {
  // Products and quotients of singles and doubles by counters stay far inside extended.
  return *exact::RoundToFormat(value, exact::kExtendedFormat);
}

}  // namespace

SeriesModelOutcome ModelExpSeries(const mpq_class& x, const mpq_class& eps, const exact::Format& p,
                                  ProductRounding product) {
  // Far more passes than any finishing run needs (|x| <= 709 ends within about 2000).
  constexpr int kPassLimit = 100000;
  SeriesModelOutcome out;
  out.n = out.sum = out.lastTerm = 1;
  const auto store = [&](const mpq_class& value, SeriesStore which, mpq_class& variable) {
    const std::optional<mpq_class> stored = exact::RoundToFormat(value, p);
    if (stored) variable = *stored;
    else out.overflow = SeriesOverflow{out.passes, which};
    return stored.has_value();
  };

  do {
    if (++out.passes > kPassLimit) throw std::runtime_error("series model did not end");
    mpq_class numerator = InExtended(out.lastTerm * x);
    if (product == ProductRounding::kStoredFirst) {
      const std::optional<mpq_class> rounded = exact::RoundToFormat(numerator, p);
      if (!rounded) {
        out.overflow = SeriesOverflow{out.passes, SeriesStore::kTerm};
        return out;
      }
      numerator = *rounded;
    }
    if (!store(InExtended(numerator / out.n), SeriesStore::kTerm, out.lastTerm)) return out;
    if (!store(InExtended(out.sum + out.lastTerm), SeriesStore::kSum, out.sum)) return out;
    out.terms.push_back(out.lastTerm);
    out.sums.push_back(out.sum);
    if (!store(InExtended(out.n + 1), SeriesStore::kCounter, out.n)) return out;
  } while (abs(out.lastTerm) >= eps && out.lastTerm != 0);
  return out;
}
