#pragma once
// The inspected number's rounding as a picture: the number line around the stored value,
// zoomed so that its neighbours in the stored format are far apart; the exact result, the
// extended value where it differs, the midpoint a rounding to nearest does not cross, the
// stored value, and each rounding an arrow; a tie and a double rounding said so.
#include <optional>
#include <string_view>

#include "anatomy/operation_rounding.h"
#include "inspector/plot.h"

// `what` names the operation ("sum + term"). Empty for a result that is not finite.
Plot RoundingPicture(std::string_view what, Operation operation, Extended a, Extended b,
                     std::optional<NumberFormat> store);
