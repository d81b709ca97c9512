#pragma once
// The window layer's contract as a user meets it: one table of cases (contract.cpp), run
// unchanged on every backend through a small driver that gives the user's input the way
// that platform receives it and reads back what the user would see.
//
// A case is a list of steps; each step acts (input, or the program's own doing) and then
// waits until what it expects holds. A driver calls ContractRun::Tick from its loop (a
// timer on the platforms whose menus and boxes run loops of their own), so that a step may
// find the platform inside a menu.
#include <functional>
#include <string>
#include <vector>

#include "ui/forms.h"

// What the user presses; `letter` for Letter ('A'..'Z').
enum class UserKey { Letter, Escape, Menu, F10, Down, Up, Enter };
struct UserPress {
  UserKey key;
  char letter = 0;
  bool ctrl = false, shift = false;
};

class ContractDriver {
 public:
  virtual ~ContractDriver() = default;
  virtual std::string Backend() const = 0;
  // Gives the keyboard focus to the control, as a click or Tab would.
  virtual void Focus(TControl& control) = 0;
  // A key pressed (with its modifiers held) where the focus is.
  virtual void Press(UserPress press) = 0;
  // A right click in the control, `x`, `y` from its top-left corner.
  virtual void RightClick(TControl& control, int x, int y) = 0;
  // The shown context menu's items as "Caption\tShortcut" ("Caption\t" without one), a
  // disabled item with "~" in front, a separator as "-"; none when no menu is shown.
  virtual std::vector<std::string> ShownMenu() = 0;
  // Chooses the shown menu's item of that caption as a user would (mouse or keys).
  virtual void Choose(const std::string& caption) = 0;
  // The clipboard's text, line breaks as "\n".
  virtual std::string Clipboard() = 0;
  virtual void ClearClipboard() = 0;
  // The name of the control that has the keyboard focus ("" for none of the forms').
  virtual std::string FocusedControl() = 0;
  // The window's close box, as the user clicks it.
  virtual void CloseBox(TForm& form) = 0;
  // The user sends the window to the taskbar, and brings it back; false where the platform
  // has no taskbar to send it to (the page).
  virtual bool Minimise(TForm& form) = 0;
  virtual void Restore(TForm& form) = 0;
  // Whether an error box is up.
  virtual bool ErrorBoxShown() = 0;

  // The forms the cases run on, for a driver that finds a control by its native handle.
  std::vector<const TForm*> Forms;
};

class TContractForm;
class TContractOwned;

// What the steps act on and what the commands write.
struct ContractContext {
  ContractDriver& driver;
  TContractForm* form = nullptr;
  TContractOwned* owned = nullptr;
  std::vector<std::string> log;  // what the commands and the tables' selections reported
  bool minimises = false;        // the driver could send the owner to the taskbar
};

struct ContractStep {
  std::string what;
  std::function<void(ContractContext&)> act;     // none: only wait
  std::function<bool(ContractContext&)> holds;   // none: holds at once
};

struct ContractCase {
  std::string name;
  std::vector<ContractStep> steps;
};

const std::vector<ContractCase>& ContractCases();

// Creates the forms (Application must be initialised) and runs every case in turn.
class ContractRun {
 public:
  explicit ContractRun(ContractDriver& driver);
  // Acts or checks as far as it can now; false once every case has run. Safe to call again
  // from within a step's action (a menu's or a box's own loop).
  bool Tick();
  int Failures() const { return failures_; }
  int Cases() const { return static_cast<int>(ContractCases().size()); }
  // One line per case ("<backend>: <case>: ok" or the failure) and a summary line.
  const std::string& Log() const { return log_; }
  // The ticks a step may wait: the driver's loop runs about 100 a second.
  static constexpr int kPatience = 1000;

 private:
  void Finish(bool passed, const std::string& why);
  std::string State() const;
  ContractContext context_;
  std::size_t case_ = 0, step_ = 0;
  bool acted_ = false;
  int waited_ = 0, failures_ = 0;
  std::string log_;
};
