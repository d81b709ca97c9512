#pragma once
// What a program's window needs to open the inspector: the command "Inspect" on its
// controls, and the one inspector window, opened beside the program's window and reused.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "inspector/inspection.h"
#include "inspector_form.h"

// Gives `control` the command "Inspect" (Ctrl+I), its context menu's last item, and before
// it "Copy link" where `commandLine` gives the command line of what is shown (run_link.h).
void AddInspectCommand(TControl& control, std::function<void()> inspect,
                       std::function<std::string()> commandLine = {});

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
  // Whether the window shows an inspection now.
  bool IsOpen() const;
  // The step the user chose in the table since the last Show, if any.
  std::optional<std::size_t> ChosenStep() const { return chosenStep_; }
  // "Copy link" in the context menus of the window's fields copies this command line's link.
  void SetCommandLine(std::function<std::string()> commandLine) { commandLine_ = std::move(commandLine); }

 private:
  TForm& owner_;
  TInspectorForm* window_ = nullptr;  // the application owns it
  std::function<Inspection(std::size_t)> step_;
  std::optional<std::size_t> chosenStep_;
  std::function<std::string()> commandLine_;
};
