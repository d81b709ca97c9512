#pragma once
// H(n) = 1 + 1/2 + ... + 1/n, the true partial sum of the harmonic series.
#include <string>

// H(n) for n >= 1, rounded to `digits` significant digits (at most 40), laid out as value
// text lays out numbers. Summed directly for small n, else from the asymptotic expansion
// ln n + gamma + 1/(2n) - sum of B_2k / (2k n^2k), in 50-digit decimal arithmetic: it
// costs the same for n = 2^21 as for n = 21.
std::string HarmonicNumberText(long n, char32_t separator, int digits = 25);
