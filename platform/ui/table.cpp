#include "table.h"

#include "window_rules.h"

TTable::TTable(NativeWindow& window, const TControlProperties& properties)
    : TControl(window, window_system::ControlKind::Table, properties) {
  SetOnSelected([this] {
    if (const auto row = Selected(); row && onRowSelected_) onRowSelected_(*row);
  });
  KeepLayerMenu();
}

void TTable::SetRows(const std::vector<std::string>& columns, std::vector<std::vector<std::string>> rows,
                     std::optional<std::size_t> marked) {
  rows_ = rows;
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

std::vector<TMenuEntry> TTable::KindEntries() const {
  return {{"Copy", "Ctrl+C", Selected().has_value(), [this] { CopySelectedRow(); }}};
}

bool TTable::KindKey(const window_system::KeyPress& key) {
  if (!window_rules::Copies(key)) return false;
  CopySelectedRow();
  return true;
}

void TTable::CopySelectedRow() const {
  const auto row = Selected();
  if (row && *row < rows_.size()) window_system::CopyToClipboard(window_rules::RowText(rows_[*row]));
}
