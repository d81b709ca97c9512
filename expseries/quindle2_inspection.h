#pragma once
// The inspector's view of the exponential-series run: the last run's record, kept apart
// from the window (which holds nothing between clicks), and the inspection of a result, of
// an input or of a row of the passes table.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exp_series_condition.h"
#include "exp_series_record.h"
#include "anatomy/reading_record.h"
#include "inspector/inspection.h"

// The controls that show a number: the five results, then the two inputs.
enum class Quindle2Control { kN, kSum, kE, kSumI, kEI, kX, kEps };

struct Quindle2Run {
  NumberFormat precision = NumberFormat::kDouble;
  char32_t separator = U'.';
  std::string typedX, typedEps;
  std::optional<ReadingRecord> readX, readEps;  // nothing: not a number
  std::string failure;                          // why the run showed no results, if it did not
  ExpSeriesRecord record;
  ExpSeriesErrorDecomposition decomposition;
  std::vector<std::vector<std::string>> passRows;  // the passes table's cells, made once
  // What theory says of the run, and the cure's own run (the series at -x), made once.
  ExpSeriesCondition condition;
  ExpSeriesRecord cure;
  std::array<std::string, 5> shown;  // the results' texts, as the run set them ("" when not)
  std::array<Extended, 5> results{};
};

// The run again with its record, as "Run Single" (kSingle) or "Run Double" made it.
Quindle2Run RecordQuindle2Run(NumberFormat precision, std::string_view x, std::string_view eps, char32_t separator);

// `control` whose text now is `text`. Without a run, an input is inspected as it would be
// read now; `separator` is the one for that reading.
Inspection InspectQuindle2(const std::optional<Quindle2Run>& run, Quindle2Control control, std::string_view text,
                           char32_t separator);

// Row `row` of the passes table: the sum after that pass.
Inspection InspectQuindle2Step(const Quindle2Run& run, std::size_t row);
