#pragma once
// Quindle2's condition as the inspector tells it: kappa and what it predicts, the bound on
// the rounding error beside the error, the error against e^x in its three parts, the cure.
#include <cstddef>
#include <string>

#include "anatomy/number_format.h"
#include "exp_series_condition.h"

// Empty for a run that has no condition (it overflowed). `additions` is the run's count.
std::string ConditionText(const ExpSeriesCondition& condition, NumberFormat precision, std::size_t additions);
