#pragma once
// The inspector's view of the machine-epsilon run: the last run's record, kept apart from
// the window (which holds nothing between clicks), and the inspection of a listing line or
// of a row of the halvings table.
#include <cstddef>
#include <optional>
#include <string_view>

#include "halving_record.h"
#include "inspector/inspection.h"

struct ZelvarRun {
  std::optional<EpsilonMethod> method;  // none: the radio group had no item selected
  char32_t separator = U'.';
  HalvingRecord record;
};

// The run again with its record, as "Run" made it with the radio group at `method`: no
// record where the group had no method selected, as the window then lists nothing.
ZelvarRun RecordZelvarRun(std::optional<EpsilonMethod> method, char32_t separator);

// Line `line` (from 0) of the listing, whose text now is `lineText`.
Inspection InspectZelvarLine(const std::optional<ZelvarRun>& run, std::size_t line, std::string_view lineText);

// Row `row` of the halvings table: e = 2^-row, listed or (the last row) only tested.
Inspection InspectZelvarStep(const ZelvarRun& run, std::size_t row);
