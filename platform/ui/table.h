#pragma once
// A read-only table of texts with column titles, selected a whole row at a time.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "control.h"

// `cell` as the table shows it: a decimal number (a sign, digits, a decimal point or comma,
// digits, an exponent; "..." or "\u2026" before or after the exponent where digits were
// already cut) of more than `digits` significant digits is cut to that many, "\u2026" after
// them and the exponent kept; three zeros or more right after the first significant digit
// (1.000001) are not counted, as they tell no two values apart. An integer and any other text are as
// they are.
std::string ShortNumber(const std::string& cell, int digits);

class TTable : public TControl {
 public:
  TTable(NativeWindow& window, const TControlProperties& properties);

  // Replaces the table. The row `marked` (if any) is told apart in its first cell, the same
  // way on every platform, so that a note under the table can point at it. Long numbers are
  // shown cut to as many significant digits as let every column fit the table's width (at
  // most kMostDigits, at least kLeastDigits), "\u2026" where digits were cut (ShortNumber).
  void SetRows(const std::vector<std::string>& columns, std::vector<std::vector<std::string>> rows,
               std::optional<std::size_t> marked = std::nullopt);
  // Selects a row (none: nothing selected) without telling OnSelected; the marked row is
  // scrolled into view first, so that both are in sight where they fit.
  void Select(std::optional<std::size_t> row);
  std::optional<std::size_t> Selected() const;
  // Runs when the user selects a row, with that row.
  void SetOnRowSelected(std::function<void(std::size_t)> handler) { onRowSelected_ = std::move(handler); }

  // What the marked row's first cell starts with.
  static constexpr const char* kMark = "\u00BB ";
  static constexpr int kMostDigits = 17;
  static constexpr int kLeastDigits = 4;

  // The width the table needs to show every column with its numbers cut to `digits`
  // significant digits, as SetRows measures it, for the rows last set.
  int WidthToShow(int digits) const;
  // The rows as given, every digit of their numbers.
  const std::vector<std::vector<std::string>>& Rows() const { return rows_; }

 protected:
  void BoundsChanged() override;

 protected:
  // Copy (Ctrl+C, and the first entry of its menu) puts the selected row on the clipboard;
  // Copy table and Save table... the whole table, tab-separated and as CSV (table_export.h).
  std::vector<TMenuEntry> KindEntries() const override;
  bool KindKey(const window_system::KeyPress& key) override;

 private:
  void CopySelectedRow() const;
  void ShowCut();
  int cutForWidth_ = 0;
  std::optional<std::size_t> marked_;
  std::vector<std::string> columns_;
  std::vector<std::vector<std::string>> rows_;
  std::function<void(std::size_t)> onRowSelected_;
  std::vector<std::vector<std::string>> given_;  // as given, without the mark: what Copy copies
};
