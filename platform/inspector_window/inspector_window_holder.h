#pragma once
// What a program's window needs to open the inspector: the command "Inspect" on its
// controls, and the one inspector window, opened beside the program's window and reused.
#include <cstddef>
#include <functional>

#include "inspector/inspection.h"
#include "inspector_form.h"

// Gives `control` the command "Inspect": its context menu's one item, and Ctrl+I.
void AddInspectCommand(TControl& control, std::function<void()> inspect);

class TInspectorWindowHolder {
 public:
  explicit TInspectorWindowHolder(TForm& owner) : owner_(owner) {}

  // Shows `inspection`, opening the window beside the owner when it is not open; a step the
  // user then selects is shown as `step` inspects it.
  void Show(const Inspection& inspection, std::function<Inspection(std::size_t)> step);
  // Chooses step `row` as the user would in the open window's table (nothing when it is
  // not open or has no such row).
  void ChooseStep(std::size_t row);
  // The window, once it has been opened.
  TInspectorForm* Window() const { return window_; }

 private:
  TForm& owner_;
  TInspectorForm* window_ = nullptr;  // the application owns it
  std::function<Inspection(std::size_t)> step_;
};
