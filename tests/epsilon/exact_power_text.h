#pragma once
// The value text of 2^-k worked out from its exact decimal expansion 5^k / 10^k with
// big integers: rounded to 18 digits (ties to even), then to 15 (half up), trailing zeros
// dropped, fixed notation for decimal exponents -3..15, scientific otherwise.
#include <string>

std::string ExactPowerOfTwoText(int k, const std::string& separator);
