#pragma once
// For the layer's tests: the headless backend's records behind the forms and controls,
// and the user's and the system's side of it (clicks, typing, a change of the regional
// settings, the loop's work).
#include <functional>
#include <string>
#include <vector>

#include "headless_native.h"
#include "ui/control.h"
#include "ui/form.h"

namespace headless {

inline const NativeControl& RecordOf(const TControl& control) { return control.Native(); }
inline const NativeWindow& RecordOf(const TForm& form) { return form.Native(); }

// A box as the layer asked for it.
struct ShownBox {
  std::string caption;
  std::string text;      // as shown
  std::string copyText;  // what copying from it gives
  bool settingInForce = false;  // the floating-point setting, when it was shown
};
std::vector<ShownBox>& ShownBoxes();
// While set, showing a box leaves the floating-point unit astray, as a system library
// loaded for a box may.
void SetBoxDisturbsSetting(bool disturbs);
// While set, a box waits for the user as the desktop's boxes do: `loop` runs until
// CloseBox; unset, the user closes each box at once.
void SetBoxLoop(std::function<void()> loop);
bool BoxShown();
void CloseBox();

// The area of the screen windows may take; {0, 0, 1280, 1024} at start.
void SetWorkArea(window_system::Bounds area);

// The decimal point the regional settings give, and their announcement of a change.
void SetLocaleDecimalPoint(const std::string& decimalPoint);
void AnnounceLocaleChange();

// The user clicks a button, types `text` over a memo's or an edit's text, closes a window.
void Click(const TControl& button);
void Type(const TControl& control, const std::string& text);
// Inline, in the test that links the layer: the backend's library knows no form.
inline void CloseByUser(const TForm& form) { form.Native().events.CloseAsked(); }
// The user selects a radio group's item.
void Select(const TControl& radioGroup, int index);

// The control of that name on a window (an owned window's, which no test holds a form of).
NativeControl* ControlNamed(const NativeWindow& window, const std::string& name);

// The control's context menu opened from the keyboard, as its items' captions (a separator
// as ""), then closed; choosing the item of that caption from it.
std::vector<std::string> ContextMenu(const TControl& control);
void ChooseFromMenu(const TControl& control, const std::string& caption);
// A key pressed while `control` has the focus; true when the layer took it.
bool PressKey(NativeControl& control, window_system::KeyPress key);
// Ctrl with `key` while `control` has the focus.
void PressCtrl(const TControl& control, char key);
// A right click at `at` in the control: the menu request the layer answers (OpenMenu()).
void RightClick(NativeControl& control, window_system::Point at);
// The user puts a memo's caret at the start of a line (or at `offset`, a byte of its
// text); selects a table's row.
void PutCaret(const TControl& memo, int line);
void PutCaretAtOffset(NativeControl& control, int offset);
void SelectRowByUser(NativeControl& table, int row);
// Escape in a window that none of its controls took; true when the layer took it.
bool PressEscape(NativeWindow& window);
// The user sends a window to the taskbar, and brings it back.
void Minimise(NativeWindow& window);
void Restore(NativeWindow& window);

// Work for the loop: RunLoop runs the tasks in order until Quit; it returns -1 when none
// is left and nothing quit.
void Post(std::function<void()> task);

}  // namespace headless
