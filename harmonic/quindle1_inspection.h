#pragma once
// The inspector's view of the harmonic stall run: the last run's record, kept apart from
// the window (which holds nothing between clicks), and the inspection of N, of Sum or of a
// row of the recorded passes.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "harmonic_cures.h"
#include "harmonic_record.h"
#include "inspector/inspection.h"

enum class Quindle1Control { kN, kSum };

struct Quindle1Run {
  char32_t separator = U'.';
  HarmonicRecord record;
  std::string shownN, shownSum;  // as the run set them
  HarmonicCures cures;           // the run's terms summed five ways, made once
};

// The run again with its record, as "Run Single" made it.
Quindle1Run RecordQuindle1Run(char32_t separator);

Inspection InspectQuindle1(const std::optional<Quindle1Run>& run, Quindle1Control control, std::string_view text);

// Row `row` of the recorded passes: the stored sum after that pass.
Inspection InspectQuindle1Step(const Quindle1Run& run, std::size_t row);
