#pragma once
// The inputs every benchmark and its baseline share, built once from fixed seeds so
// that two runs, and the two sides of a comparison, see the same values and texts.
#include <string>
#include <vector>

#include "numeric/extended.h"

// Finite normal extended values with random sign, exponent and significand.
const std::vector<Extended>& WholeRangeValues();
// 2^0 down to 2^-63: the halving run's listing.
const std::vector<Extended>& PowersOfTwo();
// Singles and doubles between about 1E-5 and 1E4, spread evenly in magnitude: the sums
// the series runs show.
const std::vector<Extended>& TypicalSums();

// Short texts a user types: "-9.5", "1.0e-9", "12", "0.25", ...
const std::vector<std::string>& TypicalTexts();
// Decimals of 12 to 19 significant digits with a small exponent, as value text writes them.
const std::vector<std::string>& LongDecimals();
