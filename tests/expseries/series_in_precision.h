#pragma once
// Runs the series in a precision chosen at run time, as the window's two buttons do:
// x and eps are first stored in that precision.
#include <ostream>

#include "exact_rounding.h"
#include "exp_series.h"

enum class Precision { kSingle, kDouble };

inline std::ostream& operator<<(std::ostream& out, Precision p) {
  return out << (p == Precision::kSingle ? "single" : "double");
}

inline ExpSeriesResult SumExpSeriesIn(Precision p, Extended x, Extended eps) {
  if (p == Precision::kSingle) return SumExpSeries<Single>(Store<Single>(x), Store<Single>(eps));
  return SumExpSeries<Double>(Store<Double>(x), Store<Double>(eps));
}

// The value the run sees for an input typed as `value`.
inline Extended StoredIn(Precision p, Extended value) {
  return p == Precision::kSingle ? Widen(Store<Single>(value)) : Widen(Store<Double>(value));
}

inline exact::Format FormatOf(Precision p) {
  return p == Precision::kSingle ? exact::kSingleFormat : exact::kDoubleFormat;
}
