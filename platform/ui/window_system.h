#pragma once
// The hooks a window system provides beneath the layer. Everything that is the same on
// every platform (a form's description, alignment, tab order, the memo's lines, the
// full-stop rule, the title rule, catching errors around handlers) lives above, in
// platform/ui/; each backend folder (qt/, win32/, web/) implements only these functions
// for its own NativeWindow and NativeControl, which the layer holds by pointer and never
// looks into. No window-system type appears here.
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct NativeWindow;   // the top-level window of a form
struct NativeControl;  // one control on it

namespace window_system {

// ---- The application ----------------------------------------------------------------

// Starts the window system. Returns the path (or name) of the running executable, from
// which the application title is derived.
std::string Start(int& argc, char** argv);
// Shows the program to the desktop under its title: the taskbar button (or the page's
// title) and the program's main icon.
void PresentApplication(const std::string& title);
// Runs the message loop until Quit; returns Quit's code. A backend whose loop belongs to
// the host (the browser) never returns from it.
int RunLoop();
void Quit(int exitCode);
// Tears the window system down once every window is gone.
void Stop();

// ---- The user's regional settings ---------------------------------------------------

// The locale's decimal point as the system gives it (UTF-8, possibly empty or longer than
// one character: the layer applies the one-character rule).
std::string LocaleDecimalPoint();
// `changed` runs whenever the system announces that the regional settings may have changed.
void WatchLocaleChanges(std::function<void()> changed);

// ---- Windows ------------------------------------------------------------------------

struct Bounds {
  int Left = 0, Top = 0, Width = 0, Height = 0;
};

struct WindowEvents {
  std::function<void()> Resized;  // the client area changed size
  std::function<void()> Closed;   // the user closed the window
};

struct NativeWindowDeleter {
  void operator()(NativeWindow* window) const;
};
using NativeWindowPtr = std::unique_ptr<NativeWindow, NativeWindowDeleter>;

// A hidden top-level window in the form font and the button-face colour.
NativeWindowPtr CreateFormWindow(WindowEvents events);
void SetWindowCaption(NativeWindow& window, const std::string& caption);
// Places the window at `left`, `top` on the screen with a client area of the given size
// (moved just enough to lie on the screen where it would not fit).
void PlaceWindow(NativeWindow& window, int left, int top, int clientWidth, int clientHeight);
int ClientWidth(const NativeWindow& window);
int ClientHeight(const NativeWindow& window);
void ShowWindow(NativeWindow& window);
void CloseWindow(NativeWindow& window);

// ---- Controls -----------------------------------------------------------------------

enum class ControlKind { Button, Edit, Label, Memo, RadioGroup };

struct NativeControlDeleter {
  void operator()(NativeControl* control) const;
};
using NativeControlPtr = std::unique_ptr<NativeControl, NativeControlDeleter>;

// A control of `kind` named `name` (its identity for tests and accessibility) on `window`.
// `clicked` runs when a button is clicked (mouse, Space, Enter); other kinds ignore it.
NativeControlPtr CreateControl(NativeWindow& window, ControlKind kind, const std::string& name,
                               std::function<void()> clicked);
void SetBounds(NativeControl& control, Bounds bounds);
Bounds GetBounds(const NativeControl& control);
// A button's or label's caption, an edit's or memo's whole text, a radio group's caption.
// A label widens itself to fit its caption. Texts are UTF-8 and lines end in "\n" on
// every platform (a backend converts where its controls use other line breaks).
void SetText(NativeControl& control, const std::string& text);
std::string GetText(const NativeControl& control);
// Memos: appends `text` at the very end; the view follows so that the end is in sight.
void AppendText(NativeControl& memo, const std::string& text);
// Radio groups: one radio button per item, in order, stacked in equal rows.
void SetItems(NativeControl& radioGroup, const std::vector<std::string>& items);
// Radio groups: the checked item, -1 for none; checking -1 clears every button.
int CheckedItem(const NativeControl& radioGroup);
void CheckItem(NativeControl& radioGroup, int index);
// Labels: the control the label names for the user and for screen readers.
void SetLabelTarget(NativeControl& label, NativeControl* target);
// The order in which Tab visits the controls (a radio group is one stop, at its checked
// button); the first gets the focus.
void SetTabOrder(NativeWindow& window, const std::vector<NativeControl*>& order);

// ---- The error report ---------------------------------------------------------------

// A modal box: `caption` as its title, the stop icon, `text` and one OK button. While it
// is up the program's other windows take no input; afterwards the window that was active
// and its focused control are active again. `text` is what is shown (shortened and
// bidi-isolated for display by the layer); `message` is the whole message with its full
// stop, which Ctrl+C copies where the platform copies from boxes, in Windows' layout. A
// backend whose boxes do not block (the browser) returns at once.
void ShowErrorBox(const std::string& caption, const std::string& text,
                  const std::string& message);

}  // namespace window_system
