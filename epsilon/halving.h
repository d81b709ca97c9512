#pragma once
// The machine-epsilon run: halve from 1 and list every value until 1 + value is no
// longer greater than 1 in the chosen precision.
#include <functional>
#include <optional>

#include "numeric/extended.h"
#include "numeric/precision.h"

// The precision the run halves in.
enum class EpsilonMethod { kSingle, kDouble, kExtended };

// The method at the window's radio group's item index: 0 single, 1 double, 2 extended.
// Nothing at any other index, where the window lists nothing.
constexpr std::optional<EpsilonMethod> EpsilonMethodAt(int itemIndex) {
  if (itemIndex < 0 || itemIndex > 2) return std::nullopt;
  return static_cast<EpsilonMethod>(itemIndex);
}

void HalveToEpsilon(EpsilonMethod method, const std::function<void(Extended)>& emit);

// The same run, telling `observer` of each test of the loop: observer.Tested(e, sum,
// goesOn) with e as tested, 1 + e as compared with 1 (the stored sum in single and double,
// the unstored extended sum in extended) and whether the loop goes on. The plain run
// above listens with NoHalvingObserver, which compiles to nothing.
struct NoHalvingObserver {
  void Tested(Extended, Extended, bool) {}
};
template <class Observer>
void HalveToEpsilon(EpsilonMethod method, const std::function<void(Extended)>& emit, Observer& observer);

namespace halving_detail {

// Single and double test after halving, on the stored sum: 1 + 2^-p rounds back to 1
// (a tie, to even) once 2^-p is half the spacing above 1, so the run ends at that spacing.
template <StoredPrecision P, class Observer>
void HalveStored(const std::function<void(Extended)>& emit, Observer& observer) {
  P e = Store<P>(1);
  P t;
  bool goesOn;
  do {
    emit(Widen(e));
    e = Store<P>(Widen(e) / 2);
    t = Store<P>(1 + Widen(e));
    goesOn = Widen(t) > 1;
    observer.Tested(Widen(e), Widen(t), goesOn);
  } while (goesOn);
}

// Extended tests before listing, on a sum that is never stored.
template <class Observer>
void HalveExtended(const std::function<void(Extended)>& emit, Observer& observer) {
  for (Extended e = 1;; e = e / 2) {
    const Extended sum = 1 + e;
    const bool goesOn = sum > 1;
    observer.Tested(e, sum, goesOn);
    if (!goesOn) break;
    emit(e);
  }
}

}  // namespace halving_detail

template <class Observer>
void HalveToEpsilon(EpsilonMethod method, const std::function<void(Extended)>& emit, Observer& observer) {
  switch (method) {
    case EpsilonMethod::kSingle: halving_detail::HalveStored<Single>(emit, observer); break;
    case EpsilonMethod::kDouble: halving_detail::HalveStored<Double>(emit, observer); break;
    case EpsilonMethod::kExtended: halving_detail::HalveExtended(emit, observer); break;
  }
}
