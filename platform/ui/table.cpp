#include "table.h"

#include <algorithm>
#include <string_view>

#include "decimal_separator.h"
#include "file_save.h"
#include "table_export.h"
#include "window_rules.h"

TTable::TTable(NativeWindow& window, const TControlProperties& properties)
    : TControl(window, window_system::ControlKind::Table, properties) {
  SetOnSelected([this] {
    if (const auto row = Selected(); row && onRowSelected_) onRowSelected_(*row);
  });
  KeepLayerMenu();
}

namespace {

constexpr const char* kCut = "\u2026";
constexpr int kLeastZeroRun = 3;
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The widths a column's title and cells take beyond their text, and the table's frame and
// vertical scroll bar, on every platform.
constexpr int kTitlePadding = 28;
constexpr int kCellPadding = 16;
constexpr int kTableFrame = 24;

}  // namespace

std::string ShortNumber(const std::string& cell, int digits) {
  // A rounded decimal keeps its mark in front.
  constexpr std::string_view kRounded = "\u2248";
  if (cell.starts_with(kRounded)) return std::string(kRounded) + ShortNumber(cell.substr(kRounded.size()), digits);
  std::size_t i = 0;
  if (i < cell.size() && (cell[i] == '-' || cell[i] == '+')) ++i;
  const std::size_t first = i;
  bool point = false;
  while (i < cell.size() && (IsDigit(cell[i]) || (!point && (cell[i] == '.' || cell[i] == ',')))) {
    if (!IsDigit(cell[i])) point = true;
    ++i;
  }
  const std::size_t mantissaEnd = i;
  if (mantissaEnd == first || !IsDigit(cell[first])) return cell;
  std::string rest = cell.substr(mantissaEnd);
  // A mark of digits cut may stand before the exponent or after it.
  bool cut = false;
  for (const std::string_view mark : {std::string_view("..."), std::string_view(kCut)}) {
    if (const std::size_t at = rest.find(mark); at != std::string::npos && (at == 0 || at + mark.size() == rest.size())) {
      rest.erase(at, mark.size());
      cut = true;
    }
  }
  // Whatever follows must be an exponent, or nothing.
  if (!rest.empty()) {
    std::size_t e = 0;
    if (rest[e] != 'E' && rest[e] != 'e') return cell;
    ++e;
    if (e < rest.size() && (rest[e] == '-' || rest[e] == '+')) ++e;
    if (e == rest.size()) return cell;
    for (; e < rest.size(); ++e)
      if (!IsDigit(rest[e])) return cell;
  }
  // Integers (counters, pass numbers) are whole.
  if (!point && rest.empty()) return cell;
  // Zeros right after the first significant digit (1.0000001...) tell nothing apart: the
  // digits after them are the ones counted.
  int significant = 0;
  bool inZeroRun = false;
  std::size_t end = first;
  for (; end < mantissaEnd; ++end) {
    if (!IsDigit(cell[end])) continue;
    if (significant == 0 && cell[end] == '0') continue;
    if (inZeroRun && cell[end] == '0') continue;
    inZeroRun = false;
    if (significant == digits) break;
    ++significant;
    if (significant == 1) {  // three zeros or more follow: a run
      int zeros = 0;
      for (std::size_t k = end + 1; k < mantissaEnd && (cell[k] == '0' || !IsDigit(cell[k])); ++k)
        if (IsDigit(cell[k])) ++zeros;
      inZeroRun = zeros >= kLeastZeroRun;
    }
  }
  bool more = false;
  for (std::size_t k = end; k < mantissaEnd; ++k) more = more || IsDigit(cell[k]);
  if (!more && !cut) return cell;
  return cell.substr(0, end) + kCut + rest;
}

// Each column measured at its longest cell.
int TTable::WidthToShow(int digits) const {
  int total = kTableFrame;
  for (std::size_t c = 0; c < columns_.size(); ++c) {
    std::string longest;
    for (const auto& row : rows_)
      if (c < row.size()) {
        std::string shown = ShortNumber(row[c], digits);
        if (shown.size() > longest.size()) longest = std::move(shown);
      }
    total += std::max(window_system::TextWidth(Native(), columns_[c]) + kTitlePadding,
                      window_system::TextWidth(Native(), longest) + kCellPadding);
  }
  return total;
}

void TTable::SetRows(const std::vector<std::string>& columns, std::vector<std::vector<std::string>> rows,
                     std::optional<std::size_t> marked) {
  given_ = rows;
  if (marked && *marked < rows.size() && !rows[*marked].empty())
    rows[*marked].front().insert(0, kMark);
  rows_ = std::move(rows);
  columns_ = columns;
  marked_ = marked;
  ShowCut();
}

void TTable::ShowCut() {
  int digits = kMostDigits;
  while (digits > kLeastDigits && WidthToShow(digits) > Width()) --digits;
  std::vector<std::vector<std::string>> shown = rows_;
  for (auto& row : shown)
    for (std::string& cell : row) cell = ShortNumber(cell, digits);
  window_system::SetTable(Native(), columns_, shown);
  cutForWidth_ = Width();
}

// Wider or narrower, the numbers are cut anew; the selected row stays selected.
void TTable::BoundsChanged() {
  if (columns_.empty() || Width() == cutForWidth_) return;
  const int selected = window_system::SelectedRow(Native());
  ShowCut();
  if (selected >= 0) window_system::SelectRow(Native(), selected);
}

void TTable::Select(std::optional<std::size_t> row) {
  if (row && marked_ && *marked_ != *row && *marked_ < rows_.size())
    window_system::SelectRow(Native(), static_cast<int>(*marked_));
  window_system::SelectRow(Native(), row ? static_cast<int>(*row) : -1);
}

std::optional<std::size_t> TTable::Selected() const {
  const int row = window_system::SelectedRow(Native());
  if (row < 0) return std::nullopt;
  return static_cast<std::size_t>(row);
}

// The whole table goes out as given, every digit, not as cut to fit.
std::vector<TMenuEntry> TTable::KindEntries() const {
  const bool rows = !given_.empty();
  return {{"Copy", "Ctrl+C", Selected().has_value(), [this] { CopySelectedRow(); }},
          {"Copy table", "", rows, [this] { window_system::CopyToClipboard(TabSeparated(columns_, given_)); }},
          {},
          {"Save table...", "", rows, [this] {
             SaveToFile(Name(), {{"CSV table", "csv", "text/csv"}},
                        [this](std::size_t) { return CommaSeparated(columns_, given_, DecimalSeparator()); });
           }}};
}

bool TTable::KindKey(const window_system::KeyPress& key) {
  if (!window_rules::Copies(key)) return false;
  CopySelectedRow();
  return true;
}

void TTable::CopySelectedRow() const {
  const auto row = Selected();
  if (row && *row < given_.size()) window_system::CopyToClipboard(window_rules::RowText(given_[*row]));
}
