#pragma once
// The machine-epsilon run: halve from 1 and list every value until 1 + value is no
// longer greater than 1 in the chosen precision.
#include <functional>

#include "numeric/extended.h"

// The radio group's item index: 0 = single, 1 = double, 2 = extended; others list nothing.
using EpsilonMethod = int;

void HalveToEpsilon(EpsilonMethod method, const std::function<void(Extended)>& emit);
