// The steps table shows its numbers cut so that every column fits; a student who selects a
// row must find each number the row cut in full in the inspector's fields. For rows of
// every program, each cell the table may cut appears whole in Shown, Exact value or Origin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quindle1_inspection.h"
#include "quindle2_inspection.h"
#include "ui/table.h"
#include "zelvar_inspection.h"

namespace {

struct SelectedRow {
  std::string name;
  Inspection inspection;  // of the row, as selecting it shows it
  std::size_t row;
};

std::vector<SelectedRow> SelectedRows() {
  std::vector<SelectedRow> rows;
  for (EpsilonMethod method : {EpsilonMethod::kSingle, EpsilonMethod::kDouble, EpsilonMethod::kExtended}) {
    const ZelvarRun run = RecordZelvarRun(method, U'.');
    const std::size_t count = run.record.listed.size() + 1;
    for (std::size_t row : {std::size_t{0}, std::size_t{5}, count - 2, count - 1})
      rows.push_back({"zelvar " + std::to_string(static_cast<int>(method)) + " row " + std::to_string(row),
                      InspectZelvarStep(run, row), row});
  }
  for (NumberFormat precision : {NumberFormat::kSingle, NumberFormat::kDouble})
    for (const char* x : {"-9.5", "100"}) {
      const Quindle2Run run = RecordQuindle2Run(precision, x, "1.0e-9", U'.');
      const std::size_t count = run.record.passes.size() + (run.record.overflow ? 1 : 0);
      for (std::size_t row : {std::size_t{0}, std::size_t{9}, count - 1})
        rows.push_back({std::string("quindle2 ") + std::string(NameOf(precision)) + " x = " + x + " row " +
                            std::to_string(row),
                        InspectQuindle2Step(run, row), row});
    }
  const Quindle1Run run = RecordQuindle1Run(U'.');
  for (std::size_t row = 0; row < run.record.samples.size(); row += 4)
    rows.push_back({"quindle1 row " + std::to_string(row), InspectQuindle1Step(run, row), row});
  return rows;
}

// What the table shows of a cell before its number: the overflowing pass's mark.
std::string NumberOf(std::string cell) {
  for (const std::string prefix : {std::string(TTable::kMark), std::string("overflow: ")})
    if (cell.starts_with(prefix)) cell.erase(0, prefix.size());
  return cell;
}

TEST(SelectedRow, EveryNumberTheTableCutsIsInTheFieldsInFull) {
  for (const SelectedRow& s : SelectedRows()) {
    SCOPED_TRACE(s.name);
    const Inspection& i = s.inspection;
    ASSERT_TRUE(i.hasNumber) << i.Notice;
    ASSERT_LT(s.row, i.Steps.rows.size());
    const std::string fields = i.Shown + "\n" + i.ExactValue + "\n" + i.Origin;
    const std::vector<std::string>& row = i.Steps.rows[s.row];
    for (std::size_t c = 0; c < row.size(); ++c) {
      const std::string cell = NumberOf(row[c]);
      if (ShortNumber(cell, TTable::kLeastDigits) == cell) continue;  // never cut
      EXPECT_NE(fields.find(cell), std::string::npos) << i.Steps.columns[c] << ": " << cell;
    }
  }
}

}  // namespace
