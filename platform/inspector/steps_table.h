#pragma once
// A read-only table of a run's recorded steps, as cell texts: a window shows it as it is.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct StepsTable {
  std::vector<std::string> columns;            // titles
  std::vector<std::vector<std::string>> rows;  // one text per column
  std::optional<std::size_t> selected;         // the inspected number's row
  std::optional<std::size_t> marked;           // a row the note below points at
  std::vector<std::string> note;               // lines shown under the table
};
