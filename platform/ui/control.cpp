#include "control.h"

#include <algorithm>

#include "window_rules.h"

// The backend calls these through window_system::Guarded: a handler's error is reported
// there, under the floating-point setting, and goes no further.
TControl::TControl(NativeWindow& window, window_system::ControlKind kind,
                   const TControlProperties& properties)
    : kind_(kind), name_(properties.Name), align_(properties.More.Align), tabOrder_(properties.TabOrder) {
  native_ = window_system::CreateControl(
      window, kind, name_,
      {.Clicked = window_system::Guarded([this] { Clicked(); }),
       .Edited = window_system::Guarded([this] { if (onEdited_) onEdited_(); }),
       .Selected = window_system::Guarded([this] { if (onSelected_) onSelected_(); }),
       .KeyPressed = window_system::GuardedKeys([this](const window_system::KeyPress& key) { return KeyPressed(key); }),
       .MenuRequested = window_system::GuardedMenu(
           [this](const window_system::MenuRequest& request) { MenuRequested(request); })});
  SetBounds(properties.Left, properties.Top, properties.Width, properties.Height);
}

TControl::~TControl() = default;

void TControl::SetBounds(int left, int top, int width, int height) {
  window_system::SetBounds(*native_, {left, top, width, height});
  BoundsChanged();
}

// The watchers run even when the handler then fails: what they noted is what the run read.
void TControl::Clicked() {
  for (const auto& watcher : clickWatchers_) watcher();
  if (onClick_) onClick_(this);
}

void TControl::Click() { window_system::Guarded([this] { Clicked(); })(); }

void TControl::SetCommands(std::vector<TCommand> commands) {
  commands_ = std::move(commands);
  UpdateMenuOwnership();
}

void TControl::KeepLayerMenu() {
  keepLayerMenu_ = true;
  UpdateMenuOwnership();
}

void TControl::UpdateMenuOwnership() {
  const bool taken = keepLayerMenu_ || !commands_.empty();
  if (taken != menuTaken_) window_system::TakeContextMenu(*native_, taken);
  menuTaken_ = taken;
}

// An edit's, a memo's and a text's entries stand only beside commands: without them the
// platform's own menu, which has these entries, is shown.
std::vector<TMenuEntry> TControl::KindEntries() const {
  using window_system::ControlKind;
  if (commands_.empty() || (kind_ != ControlKind::Edit && kind_ != ControlKind::Memo && kind_ != ControlKind::Text))
    return {};
  return window_rules::EditEntries(*native_, kind_ != ControlKind::Text);
}

std::vector<TMenuEntry> TControl::MenuEntries() const {
  std::vector<TMenuEntry> entries = KindEntries();
  if (!entries.empty() && !commands_.empty()) entries.push_back({});
  for (const TCommand& command : commands_)
    entries.push_back({command.Caption, window_rules::ShortcutText(command.Key), true, command.Run});
  return entries;
}

// A command's key is Ctrl alone with its letter; the Menu key and Shift+F10 open the menu
// the layer gives. A command may replace the commands: it runs from a copy.
bool TControl::KeyPressed(const window_system::KeyPress& key) {
  if (menuTaken_ && window_rules::OpensMenu(key)) {
    OpenMenu(KeyboardMenuPoint(), true);
    return true;
  }
  for (const TCommand& command : commands_) {
    if (!window_rules::GivesCommand(key, command.Key)) continue;
    const std::function<void()> run = command.Run;
    if (run) run();
    return true;
  }
  return KindKey(key);
}

// A right click in a memo first puts the caret where it clicked, so that a command reads
// the line the user pointed at; a selection is kept, for Copy.
void TControl::MenuRequested(const window_system::MenuRequest& request) {
  if (!menuTaken_) return;
  if (request.fromKeyboard) return OpenMenu(KeyboardMenuPoint(), true);
  const window_system::TextRange selection = kind_ == window_system::ControlKind::Memo
                                                 ? window_system::Selection(*native_)
                                                 : window_system::TextRange{};
  if (kind_ == window_system::ControlKind::Memo && selection.start == selection.end)
    window_system::PutCaretAt(*native_, request.at);
  OpenMenu(request.at, false);
}

// The entries are those of the moment the menu opens: a command that replaces the commands
// leaves the open menu's choice intact.
void TControl::OpenMenu(window_system::Point at, bool fromKeyboard) {
  std::vector<TMenuEntry> entries = MenuEntries();
  if (entries.empty()) return;
  std::vector<window_system::MenuItem> items;
  for (const TMenuEntry& entry : entries) items.push_back({entry.Caption, entry.Shortcut, entry.Enabled});
  window_system::ShowMenu(*native_, items, at, fromKeyboard,
                          window_system::GuardedChoice([entries = std::move(entries)](int index) {
                            if (index < 0 || index >= static_cast<int>(entries.size())) return;
                            const TMenuEntry& entry = entries[static_cast<std::size_t>(index)];
                            if (entry.Enabled && entry.Run) entry.Run();
                          }));
}

// Below the caret, or a table's selected row, where the user's eyes are; else below the
// control's first line.
window_system::Point TControl::KeyboardMenuPoint() const {
  return window_rules::KeyboardMenuPoint(window_system::CaretBounds(*native_), window_system::GetBounds(*native_),
                                         window_system::LineHeight(*native_));
}
