// Controls as records: their place, their text, the events a user would cause.
#include "headless_access.h"
#include "headless_files.h"
#include "text/utf8.h"

#include <algorithm>

namespace headless {

// Controls of another kind ignore the click. The handler runs before this returns, so a test can
// check its effects on the next line.
void Click(const TControl& button) {
  if (button.Native().kind == window_system::ControlKind::Button) button.Native().events.Clicked();
}

// Replaces the whole text instead of inserting at the caret, and keeps the old text for one undo.
// Edited comes last, so its handler already sees the new text and the caret at the end.
void Type(const TControl& control, const std::string& text) {
  NativeControl& record = control.Native();
  record.undoText = record.text;
  record.canUndo = true;
  record.text = text;
  const int end = static_cast<int>(text.size());
  record.selection = {end, end};
  record.events.Edited();
}

}  // namespace headless

namespace window_system {

// The window lists its controls by bare pointer, so the entry goes before the record does. The
// window must still exist here: controls are destroyed before their window.
void NativeControlDeleter::operator()(NativeControl* control) const {
  std::erase(control->window->controls, control);
  delete control;
}

NativeControlPtr CreateControl(NativeWindow& window, ControlKind kind, const std::string& name,
                               ControlEvents events) {
  NativeControlPtr control(new NativeControl{});
  control->kind = kind;
  control->window = &window;
  control->name = name;
  control->events = std::move(events);
  // The window gets a pointer that owns nothing; the returned one owns the record, and its deleter
  // takes this entry out again.
  window.controls.push_back(control.get());
  return control;
}

void SetBounds(NativeControl& control, Bounds bounds) { control.bounds = bounds; }
Bounds GetBounds(const NativeControl& control) { return control.bounds; }

// A write by the layer, not the user: it raises no Edited event, puts the caret at the start and
// drops the undo.
void SetText(NativeControl& control, const std::string& text) {
  control.text = control.shown = text;
  control.selection = {};
  control.canUndo = false;
}

// Only the shown text has the grouping. Selection offsets, copying and GetText go by the plain
// text.
void SetGroupedText(NativeControl& control, const std::string& text, const std::string& shown,
                    const std::vector<int>&) {
  control.text = text;
  control.shown = shown;
  control.selection = {};
  control.canUndo = false;
}

std::string GetText(const NativeControl& control) {
  // Counting changes a record the caller sees as const; this is allowed because CreateControl
  // makes every record non-const.
  ++const_cast<NativeControl&>(control).reads;
  return control.text;
}

int TextInsetWidth(const NativeControl&) { return 12; }

// Counts decoded characters, not bytes, so a two-byte letter is as wide as a one-byte one: four
// characters give 4 * 6 = 24 pixels.
int TextWidth(const NativeControl&, const std::string& text) {
  int characters = 0;
  for (std::size_t i = 0; i < text.size();) {
    const DecodedUtf8 decoded = DecodeUtf8(text, i);
    // A decoded length of 0 would keep the loop on the same byte for ever, so one byte is skipped
    // and counted as a character.
    i += decoded.length == 0 ? 1 : decoded.length;
    ++characters;
  }
  return characters * headless::kCharacterWidth;
}

// Leaves the caret after the added text and raises no Edited event.
void AppendText(NativeControl& memo, const std::string& text) {
  memo.text += text;
  const int end = static_cast<int>(memo.text.size());
  memo.selection = {end, end};
  ++memo.appends;
}

void SetLabelTarget(NativeControl& label, NativeControl* target) { label.labelTarget = target; }

void SetTabOrder(NativeWindow& window, const std::vector<NativeControl*>& order) {
  window.tabOrder = order;
  window.focus = order.empty() ? nullptr : order.front();
}

bool HasFocus(const NativeControl& control) { return control.window->focus == &control; }

void FocusControl(NativeControl& control) {
  control.window->focus = &control;
  headless::ActiveWindow() = control.window;
}

}  // namespace window_system

namespace headless {

std::optional<ShownMenu>& OpenMenu() {
  static std::optional<ShownMenu> menu;
  return menu;
}

std::string& Clipboard() {
  static std::string clipboard;
  return clipboard;
}

// The focus moves before the event, so the handler finds it on the control that got the key. The
// result is the handler's own answer.
bool PressKey(NativeControl& control, window_system::KeyPress key) {
  control.window->focus = &control;
  return control.events.KeyPressed(key);
}

void PressCtrl(const TControl& control, char key) {
  PressKey(control.Native(), {window_system::Key::Letter, key, window_system::kCtrl});
}

void RightClick(NativeControl& control, window_system::Point at) {
  control.window->focus = &control;
  if (control.menuTaken) control.events.MenuRequested({at, false});
}

// Shift+F10 goes through the control's key handler, which has to reach ShowMenu for a menu to
// open; otherwise the list is empty. The menu is dismissed afterwards, so none stays open for the
// next call.
std::vector<std::string> ContextMenu(const TControl& control) {
  PressKey(control.Native(), {window_system::Key::F10, 0, window_system::kShift});
  std::vector<std::string> captions;
  if (!OpenMenu()) return captions;
  for (const auto& item : OpenMenu()->items) captions.push_back(item.caption);
  // The callback is copied out because the reset destroys the record that holds it. Resetting
  // first also lets the callback open another menu without losing it.
  const window_system::ChoiceCallback dismissed = OpenMenu()->chosen;
  OpenMenu().reset();
  dismissed(-1);
  return captions;
}

void ChooseFromMenu(const TControl& control, const std::string& caption) {
  PressKey(control.Native(), {window_system::Key::F10, 0, window_system::kShift});
  if (!OpenMenu()) return;
  // Stays -1 when no caption matches, and the callback then gets the same value as for a
  // dismissal. Among equal captions the last one wins.
  int index = -1;
  for (std::size_t i = 0; i < OpenMenu()->items.size(); ++i)
    if (OpenMenu()->items[i].caption == caption) index = static_cast<int>(i);
  const window_system::ChoiceCallback chosen = OpenMenu()->chosen;
  OpenMenu().reset();
  chosen(index);
}

NativeControl* ControlNamed(const NativeWindow& window, const std::string& name) {
  for (NativeControl* control : window.controls)
    if (control->name == name) return control;
  return nullptr;
}

void PutCaretAtOffset(NativeControl& control, int offset) { control.selection = {offset, offset}; }

void PutCaret(const TControl& memo, int line) {
  const std::string& text = memo.Native().text;
  std::size_t offset = 0;
  for (int i = 0; i < line && offset != std::string::npos; ++i) {
    offset = text.find('\n', offset);
    if (offset != std::string::npos) ++offset;
  }
  PutCaretAtOffset(memo.Native(), static_cast<int>(offset == std::string::npos ? text.size() : offset));
}

// Raises Selected, which SelectRow does not, and ignores a row outside the table where SelectRow
// would clear the selection.
void SelectRowByUser(NativeControl& record, int row) {
  if (row < 0 || row >= static_cast<int>(record.rows.size())) return;
  record.selectedRow = row;
  record.events.Selected();
}

}  // namespace headless

namespace {

// The byte offset of the start of line `line` (the end when there are fewer lines).
int LineStart(const std::string& text, int line) {
  std::size_t offset = 0;
  for (int i = 0; i < line; ++i) {
    const std::size_t next = text.find('\n', offset);
    if (next == std::string::npos) return static_cast<int>(text.size());
    offset = next + 1;
  }
  return static_cast<int>(offset);
}

int LineOf(const std::string& text, int offset) {
  return static_cast<int>(std::count(text.begin(), text.begin() + std::min<std::size_t>(offset, text.size()), '\n'));
}

}  // namespace

namespace window_system {

void TakeContextMenu(NativeControl& control, bool taken) { control.menuTaken = taken; }

// Returns at once, with the menu only recorded; the callback waits for ChooseFromMenu or
// ContextMenu. A menu still open is replaced without its callback being called.
void ShowMenu(NativeControl& control, const std::vector<MenuItem>& items, Point at, bool fromKeyboard,
              ChoiceCallback chosen) {
  control.window->focus = &control;
  headless::OpenMenu() = headless::ShownMenu{&control, items, at, fromKeyboard, std::move(chosen)};
}

TextRange Selection(const NativeControl& control) { return control.selection; }

// Every row is one line high and every character as wide as the next; no wrapping.
void PutCaretAt(NativeControl& memo, Point at) {
  const int start = LineStart(memo.text, at.Y / headless::kLineHeight);
  // On the last line find gives npos, the largest size_t, so the minimum becomes the text's size.
  // A point right of a line's text thus lands at that line's end.
  const std::size_t end = std::min(memo.text.find('\n', static_cast<std::size_t>(start)), memo.text.size());
  const int offset = std::min(start + at.X / headless::kCharacterWidth, static_cast<int>(end));
  memo.selection = {offset, offset};
}

Bounds CaretBounds(const NativeControl& control) {
  // One line's height is left free above row 0, so row 2 begins at 3 * 13 = 39. With no row
  // selected the bounds are empty.
  if (control.kind == ControlKind::Table)
    return control.selectedRow < 0 ? Bounds{}
                                   : Bounds{0, (control.selectedRow + 1) * headless::kLineHeight, control.bounds.Width,
                                            headless::kLineHeight};
  const int line = LineOf(control.text, control.selection.start);
  const int column = control.selection.start - LineStart(control.text, line);
  return {column * headless::kCharacterWidth, line * headless::kLineHeight, 1, headless::kLineHeight};
}

void EditText(NativeControl& control, EditAction action) {
  const int start = control.selection.start, end = control.selection.end;
  // A Text control can be copied from and selected, but Cut and Paste leave it alone.
  const bool editable = control.kind != ControlKind::Text;
  // Cut and Paste both end here, so each saves the text for undo before changing it. With "abcd"
  // and selection 1 to 3, pasting "xyz" gives "axyzd" and the caret at 4.
  const auto replaceSelection = [&](const std::string& with) {
    control.undoText = control.text;
    control.canUndo = true;
    control.text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), with);
    const int caret = start + static_cast<int>(with.size());
    control.selection = {caret, caret};
    control.events.Edited();
  };
  switch (action) {
    case EditAction::Copy:
      // An empty selection leaves the clipboard as it was.
      if (start != end) headless::Clipboard() = control.text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
      break;
    case EditAction::Cut:
      if (!editable || start == end) break;
      headless::Clipboard() = control.text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
      replaceSelection("");
      break;
    case EditAction::Paste:
      if (editable) replaceSelection(headless::Clipboard());
      break;
    case EditAction::SelectAll: control.selection = {0, static_cast<int>(control.text.size())}; break;
    case EditAction::Undo:
      // One step only: undoing clears the flag, so a second Undo does nothing until another edit.
      if (!control.canUndo) break;
      control.text = control.undoText;
      control.canUndo = false;
      control.selection = {};
      control.events.Edited();
      break;
  }
}

bool CanUndo(const NativeControl& control) { return control.canUndo; }
void CopyToClipboard(const std::string& text) { headless::Clipboard() = text; }
Capabilities PlatformCapabilities() { return {.savesByDownload = headless::SavesByDownload()}; }

void SetTable(NativeControl& table, const std::vector<std::string>& columns,
              const std::vector<std::vector<std::string>>& rows) {
  // A row index means nothing once the rows are replaced, so the selection is dropped, without a
  // Selected event.
  table.columns = columns;
  table.rows = rows;
  table.selectedRow = -1;
}

void SelectRow(NativeControl& table, int row) {
  table.selectedRow = row >= 0 && row < static_cast<int>(table.rows.size()) ? row : -1;
}
int SelectedRow(const NativeControl& table) { return table.selectedRow; }

void SetDrawing(NativeControl& picture, const Drawing& drawing) {
  picture.drawing = drawing;
  ++picture.drawings;
}

int LineHeight(const NativeControl&) { return headless::kLineHeight; }

}  // namespace window_system
