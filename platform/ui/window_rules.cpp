/*
 * Turns key presses, selections and caret boxes into decisions, keeping no state between calls.
 * The key tests compare the modifiers for equality, so an extra one held down makes them fail.
 * EditEntries alone asks the window system about a control; the other functions work from their
 * arguments.
 */
#include "window_rules.h"

#include <algorithm>

namespace window_rules {

using window_system::Key;
using window_system::KeyPress;

bool GivesCommand(const KeyPress& key, char letter) {
  // A letter of 0 means no shortcut and matches no key.
  return letter != 0 && key.key == Key::Letter && key.letter == letter && key.modifiers == window_system::kCtrl;
}

bool OpensMenu(const KeyPress& key) {
  return (key.key == Key::Menu && key.modifiers == 0) || (key.key == Key::F10 && key.modifiers == window_system::kShift);
}

bool ClosesOwnedWindow(const KeyPress& key) { return key.key == Key::Escape && key.modifiers == 0; }

bool Copies(const KeyPress& key) { return GivesCommand(key, 'C'); }

std::string ShortcutText(char letter) { return letter ? std::string("Ctrl+") + letter : std::string(); }

std::vector<TMenuEntry> EditEntries(NativeControl& control, bool editable) {
  using window_system::EditAction;
  const window_system::TextRange selection = window_system::Selection(control);
  const bool selected = selection.start != selection.end;
  // The action holds the control by reference and runs only when called, so the control must
  // outlive the entries. Their enabled flags, by contrast, are fixed when the list is built.
  const auto act = [&control](EditAction action) { return [&control, action] { window_system::EditText(control, action); }; };
  std::vector<TMenuEntry> entries;
  if (editable) {
    entries.push_back({"Undo", "Ctrl+Z", window_system::CanUndo(control), act(EditAction::Undo)});
    entries.push_back({});
    entries.push_back({"Cut", "Ctrl+X", selected, act(EditAction::Cut)});
  }
  entries.push_back({"Copy", "Ctrl+C", selected, act(EditAction::Copy)});
  if (editable && window_system::PlatformCapabilities().menuPastes)
    entries.push_back({"Paste", "Ctrl+V", true, act(EditAction::Paste)});
  entries.push_back({});
  entries.push_back({"Select All", "Ctrl+A", !window_system::GetText(control).empty(), act(EditAction::SelectAll)});
  return entries;
}

window_system::Point KeyboardMenuPoint(window_system::Bounds caret, window_system::Bounds control, int lineHeight) {
  // A box partly scrolled out counts as outside: Top 90 and Height 16 reach 106 in a control 100
  // high, so the menu opens at the left edge instead.
  const bool inside = caret.Height > 0 && caret.Top >= 0 && caret.Top + caret.Height <= control.Height &&
                      caret.Left >= 0 && caret.Left <= control.Width;
  if (inside) return {caret.Left, caret.Top + caret.Height};
  return {0, std::min(control.Height, lineHeight)};
}

int LineAt(const std::string& text, int offset) {
  const auto end = static_cast<std::size_t>(std::clamp(offset, 0, static_cast<int>(text.size())));
  int line = static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
  if (line > 0 && end == text.size() && text.back() == '\n') --line;
  return line;
}

std::string RowText(const std::vector<std::string>& cells) {
  std::string row;
  for (std::size_t i = 0; i < cells.size(); ++i) row += (i ? "\t" : "") + cells[i];
  return row;
}

}  // namespace window_rules
