#pragma once
// The value text of 2^-k worked out from its exact decimal expansion 5^k / 10^k: every
// digit, rounded to 18 digits (ties to even), then laid out as a value text. The
// conversion's own model scales in rounded steps instead; for 2^0 .. 2^-64 both agree.
#include <string>

std::string ExactPowerOfTwoText(int k, const std::string& separator);
