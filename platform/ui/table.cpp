#include "table.h"

TTable::TTable(NativeWindow& window, const TControlProperties& properties)
    : TControl(window, window_system::ControlKind::Table, properties) {
  SetOnSelected([this] {
    if (const auto row = Selected(); row && onRowSelected_) onRowSelected_(*row);
  });
}

void TTable::SetRows(const std::vector<std::string>& columns, std::vector<std::vector<std::string>> rows,
                     std::optional<std::size_t> marked) {
  if (marked && *marked < rows.size() && !rows[*marked].empty())
    rows[*marked].front().insert(0, kMark);
  window_system::SetTable(Native(), columns, rows);
}

void TTable::Select(std::optional<std::size_t> row) {
  window_system::SelectRow(Native(), row ? static_cast<int>(*row) : -1);
}

std::optional<std::size_t> TTable::Selected() const {
  const int row = window_system::SelectedRow(Native());
  if (row < 0) return std::nullopt;
  return static_cast<std::size_t>(row);
}
