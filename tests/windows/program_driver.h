#pragma once
// Drives a Windows program from outside, as a user would: it starts the program, finds its
// form and controls, clicks with the mouse, types and presses keys through the system's
// input queue, and reads what the windows show. Runs as a program of its own beside the
// one under test (under Wine on Xvfb in the tests).
#include <windows.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace driver {

std::wstring Wide(const std::string& utf8);
std::string Utf8(const std::wstring& wide);

// The regional settings' decimal separator for the user, as Control Panel sets it, with
// the announcement Windows broadcasts after such a change.
void SetDecimalSeparator(const std::wstring& separator);

std::wstring ClipboardText();
void SetClipboardText(const std::wstring& text);

// Waits until `condition` holds; false when `timeout` passes first.
bool WaitFor(const std::function<bool()>& condition,
             std::chrono::milliseconds timeout = std::chrono::seconds(20));

class Program {
 public:
  // Starts <folder>\<name>.exe and waits for its form (window class of the Win32 backend).
  explicit Program(const std::string& name);
  ~Program();  // closes the form (if still open) and ends the process
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  HWND Form() const { return form_; }
  // The visible, unowned window that owns the form: the one with the taskbar button.
  HWND ApplicationWindow() const;
  HWND Control(const std::string& name) const;  // by the name the program gave it
  // A second window of the program: the shown form that the program's form owns (the
  // inspector), or null; and a control on it by its name.
  HWND OwnedForm() const;
  HWND ControlOf(HWND form, const std::string& name) const;
  // A list view's cells, row by row, read across the process boundary.
  std::vector<std::vector<std::string>> TableRows(HWND table) const;
  int SelectedRow(HWND table) const;
  // The shown popup menu (a context menu), or null. (Its items cannot be read from another
  // process under Wine, whose menus live in their process.)
  HWND PopupMenu() const;
  // The mouse: a right click at a point of a control's client area.
  void RightClick(HWND control, POINT at);
  std::string NameOf(HWND control) const;       // "" for none of the form's controls
  // A radio group's button by its item's text ("single"), or null.
  HWND RadioItem(const std::string& group, const std::string& item) const;

  std::string Text(HWND window) const;  // WM_GETTEXT, lines joined with "\n"
  std::string Text(const std::string& control) const { return Text(Control(control)); }
  HWND Focus() const;  // the control with the keyboard focus in the program
  // The form is the foreground window and the active one of its program: where a user's
  // next keys and clicks go once a box over it has closed.
  bool FormIsActive() const;

  // The mouse: a click in the middle of the control (for a radio group, on an item).
  void Click(HWND control);
  void Click(const std::string& control) { Click(Control(control)); }
  // The keyboard: a key with modifiers held, or text typed character by character.
  void Press(WORD key, bool control = false, bool shift = false);
  void Type(const std::wstring& text);
  // Click into an edit, select its whole text and type `text` over it.
  void TypeInto(const std::string& edit, const std::string& text);

  // The program's message box, if one is up.
  HWND MessageBox() const;
  // A visible top-level window of the program of that window class (a tooltip's balloon).
  HWND ShownWindow(const wchar_t* className) const;
  std::string MessageBoxText(HWND box) const;

  // Waits until the program has handled all input sent so far.
  void Settle() const;
  // Where input would go now (focus, capture, the active and foreground windows, the
  // window under the mouse), for a failing test to say why its input was not taken.
  std::string InputState() const;
  // Closes the form as the close box does; the program's exit code.
  DWORD Close();

 private:
  PROCESS_INFORMATION process_{};
  HWND form_ = nullptr;
  std::map<std::string, HWND> controls_;
};

}  // namespace driver
