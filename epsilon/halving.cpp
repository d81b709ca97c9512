/*
 * Runs the observed template with an observer that ignores every test.
 */
#include "halving.h"

void HalveToEpsilon(EpsilonMethod method, const std::function<void(Extended)>& emit) {
  NoHalvingObserver none;
  HalveToEpsilon(method, emit, none);
}
