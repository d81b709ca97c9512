/*
 * Runs the shared loop with an observer that does nothing.
 */
#include "harmonic_stall.h"

HarmonicResult SumHarmonicToStall() {
  NoHarmonicObserver none;
  return SumHarmonicToStall(none);
}
