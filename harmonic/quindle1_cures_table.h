#pragma once
// Quindle1's five sums of the run's terms as the inspector's Cures table, and the lines its
// note adds about them.
#include <string>
#include <vector>

#include "harmonic_cures.h"
#include "inspector/steps_table.h"

// A row per method: its name, the sum as the window would show it, its exact value, and
// its distance from the exact sum of the terms it added and from H(n), each also in ulp
// of single at the sum. The first sum that is the single nearest the terms' sum is marked.
StepsTable CuresTable(const HarmonicCures& cures, char32_t separator);

// What compensation carries, and which sums land on the nearest single.
std::vector<std::string> CuresNote(const HarmonicCures& cures);
