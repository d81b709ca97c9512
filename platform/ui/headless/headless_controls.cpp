// Controls as records: their place, their text, the events a user would cause.
#include "headless_access.h"
#include "numeric/utf8.h"

namespace headless {

void Click(const TControl& button) {
  if (button.Native().kind == window_system::ControlKind::Button) button.Native().events.Clicked();
}

void Type(const TControl& control, const std::string& text) {
  NativeControl& record = control.Native();
  record.text = text;
  record.events.Edited();
}

}  // namespace headless

namespace window_system {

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
  window.controls.push_back(control.get());
  return control;
}

void SetBounds(NativeControl& control, Bounds bounds) { control.bounds = bounds; }
Bounds GetBounds(const NativeControl& control) { return control.bounds; }

void SetText(NativeControl& control, const std::string& text) { control.text = control.shown = text; }

void SetGroupedText(NativeControl& control, const std::string& text, const std::string& shown,
                    const std::vector<int>&) {
  control.text = text;
  control.shown = shown;
}

std::string GetText(const NativeControl& control) {
  ++const_cast<NativeControl&>(control).reads;
  return control.text;
}

int TextWidth(const NativeControl&, const std::string& text) {
  int characters = 0;
  for (std::size_t i = 0; i < text.size();) {
    const DecodedUtf8 decoded = DecodeUtf8(text, i);
    i += decoded.length == 0 ? 1 : decoded.length;
    ++characters;
  }
  return characters * headless::kCharacterWidth;
}

void AppendText(NativeControl& memo, const std::string& text) {
  memo.text += text;
  ++memo.appends;
}

void SetLabelTarget(NativeControl& label, NativeControl* target) { label.labelTarget = target; }

void SetTabOrder(NativeWindow& window, const std::vector<NativeControl*>& order) {
  window.tabOrder = order;
  window.focus = order.empty() ? nullptr : order.front();
}

}  // namespace window_system

namespace headless {

std::vector<std::string> ContextMenu(const TControl& control) {
  std::vector<std::string> captions;
  for (const auto& command : control.Native().commands) captions.push_back(command.caption);
  return captions;
}

void ChooseFromMenu(const TControl& control, const std::string& caption) {
  for (const auto& command : control.Native().commands)
    if (command.caption == caption) return command.chosen();
}

void PressCtrl(const TControl& control, char key) {
  control.Native().window->focus = &control.Native();
  for (const auto& command : control.Native().commands)
    if (command.key == key) return command.chosen();
}

NativeControl* ControlNamed(const NativeWindow& window, const std::string& name) {
  for (NativeControl* control : window.controls)
    if (control->name == name) return control;
  return nullptr;
}

void PutCaret(const TControl& memo, int line) { memo.Native().caretLine = line; }

void SelectRowByUser(NativeControl& record, int row) {
  if (row < 0 || row >= static_cast<int>(record.rows.size())) return;
  record.selectedRow = row;
  record.events.Selected();
}

}  // namespace headless

namespace window_system {

void SetCommands(NativeControl& control, std::vector<Command> commands) { control.commands = std::move(commands); }
int CaretLine(const NativeControl& memo) { return memo.caretLine; }

void SetTable(NativeControl& table, const std::vector<std::string>& columns,
              const std::vector<std::vector<std::string>>& rows) {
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
