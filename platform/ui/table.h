#pragma once
// A read-only table of texts with column titles, selected a whole row at a time.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "control.h"

class TTable : public TControl {
 public:
  TTable(NativeWindow& window, const TControlProperties& properties);

  // Replaces the table. The row `marked` (if any) is told apart in its first cell, the same
  // way on every platform, so that a note under the table can point at it.
  void SetRows(const std::vector<std::string>& columns, std::vector<std::vector<std::string>> rows,
               std::optional<std::size_t> marked = std::nullopt);
  // Selects a row (none: nothing selected) without telling OnSelected.
  void Select(std::optional<std::size_t> row);
  std::optional<std::size_t> Selected() const;
  // Runs when the user selects a row, with that row.
  void SetOnRowSelected(std::function<void(std::size_t)> handler) { onRowSelected_ = std::move(handler); }

  // What the marked row's first cell starts with.
  static constexpr const char* kMark = "\u00BB ";

 protected:
  // Copy (Ctrl+C, and the first entry of its menu) puts the selected row on the clipboard.
  std::vector<TMenuEntry> KindEntries() const override;
  bool KindKey(const window_system::KeyPress& key) override;

 private:
  void CopySelectedRow() const;
  std::function<void(std::size_t)> onRowSelected_;
  std::vector<std::vector<std::string>> rows_;  // as given, without the mark
};
