#include "control.h"

// The backend calls these through window_system::Guarded: a handler's error is reported
// there, under the floating-point setting, and goes no further.
TControl::TControl(NativeWindow& window, window_system::ControlKind kind,
                   const TControlProperties& properties)
    : name_(properties.Name),
      align_(properties.More.Align),
      tabOrder_(properties.TabOrder),
      native_(window_system::CreateControl(
          window, kind, name_,
          {.Clicked = window_system::Guarded([this] { Clicked(); }),
           .Edited = window_system::Guarded([this] { if (onEdited_) onEdited_(); }),
           .Selected = window_system::Guarded([this] { if (onSelected_) onSelected_(); })})) {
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
  std::vector<window_system::Command> native;
  for (TCommand& command : commands)
    native.push_back({command.Caption, command.Key, window_system::Guarded(std::move(command.Run))});
  window_system::SetCommands(*native_, std::move(native));
}
