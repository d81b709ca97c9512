#pragma once
// The hooks a window system provides beneath the layer. Everything that is the same on
// every platform (a form's description, alignment, tab order, the memo's lines, the
// full-stop rule, the title rule, the error report's texts, keeping a window on the
// screen, the radio group's rows, a label's width, catching errors around callbacks)
// lives above, in platform/ui/; each backend folder (qt/, win32/, web/, headless/)
// implements only these functions for its own NativeWindow and NativeControl, which the
// layer holds by pointer and never looks into: the backend measures and draws, the layer
// decides. No window-system type appears here.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct NativeWindow;   // the top-level window of a form
struct NativeControl;  // one control on it

namespace window_system {

class Callback;
// Wraps `function` so that nothing it throws leaves it: an escaped error goes to the
// error report, as a handler's does (handler_call.cpp). The layer hands backends only
// callbacks made here.
Callback Guarded(std::function<void()> function);

// What a backend calls when the user acts or the system announces a change. Only the
// layer makes one (Guarded), so calling it never throws into a window system's loop.
class Callback {
 public:
  Callback() = default;
  explicit operator bool() const { return static_cast<bool>(function_); }
  void operator()() const noexcept {
    if (function_) function_();
  }

 private:
  friend Callback Guarded(std::function<void()> function);
  explicit Callback(std::function<void()> function) : function_(std::move(function)) {}
  std::function<void()> function_;
};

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
void WatchLocaleChanges(Callback changed);

// ---- Windows ------------------------------------------------------------------------

struct Bounds {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  friend bool operator==(const Bounds&, const Bounds&) = default;
};

struct WindowEvents {
  Callback Resized;  // the client area changed size
  Callback Closed;   // the user closed the window (an owned window: also by Escape)
};

struct NativeWindowDeleter {
  void operator()(NativeWindow* window) const;
};
using NativeWindowPtr = std::unique_ptr<NativeWindow, NativeWindowDeleter>;

// A hidden top-level window in the form font and the button-face colour, with the
// program's icon. An owned window (`owner` not null) is not modal: it stays above its
// owner, has no taskbar button of its own, hides when its owner is hidden and is destroyed
// with it; Escape closes it as its close box does (it is hidden, not destroyed, and the
// owner is active again).
NativeWindowPtr CreateFormWindow(WindowEvents events, NativeWindow* owner = nullptr);
void SetWindowCaption(NativeWindow& window, const std::string& caption);
// Places the window at `left`, `top` on the screen with a client area of the given size.
void PlaceWindow(NativeWindow& window, int left, int top, int clientWidth, int clientHeight);
// The window's outer frame on the screen, and the area of the screen that holds it which
// windows may take (without taskbars and panels). A backend whose windows the host places
// (the page) gives the frame as the area.
Bounds WindowFrame(const NativeWindow& window);
Bounds WorkArea(const NativeWindow& window);
// Moves the frame's top-left corner to `left`, `top`, keeping its size.
void MoveWindow(NativeWindow& window, int left, int top);
int ClientWidth(const NativeWindow& window);
int ClientHeight(const NativeWindow& window);
// Shows the window, or raises it if shown, and makes it the active window.
void ShowWindow(NativeWindow& window);
void CloseWindow(NativeWindow& window);
bool IsWindowShown(const NativeWindow& window);

// ---- Controls -----------------------------------------------------------------------

// Text: read-only, several lines, wrapped, scrolled vertically when longer than the
// control; selectable and copyable, and a tab stop so that the keyboard reaches it.
// Table: a read-only grid of texts with column titles and whole-row selection.
// Picture: draws a Drawing (below), nothing else; a tab stop, described to screen readers.
enum class ControlKind { Button, Edit, Label, Memo, RadioGroup, Text, Table, Picture };

struct NativeControlDeleter {
  void operator()(NativeControl* control) const;
};
using NativeControlPtr = std::unique_ptr<NativeControl, NativeControlDeleter>;

struct ControlEvents {
  Callback Clicked;   // buttons: clicked by mouse, Space or Enter
  Callback Edited;    // memos: the user changed the text (not the layer's own writes)
  Callback Selected;  // tables: the user selected a row (not the layer's SelectRow)
};

// A control of `kind` named `name` (its identity for tests and accessibility) on `window`.
// A kind ignores the events it has none of.
NativeControlPtr CreateControl(NativeWindow& window, ControlKind kind, const std::string& name,
                               ControlEvents events);
void SetBounds(NativeControl& control, Bounds bounds);
Bounds GetBounds(const NativeControl& control);
// A button's or label's caption, an edit's or memo's whole text, a radio group's caption.
// Texts are UTF-8 and lines end in "\n" on every platform (a backend converts where its
// controls use other line breaks).
void SetText(NativeControl& control, const std::string& text);
std::string GetText(const NativeControl& control);
// Texts: shows `shown`, which is `text` with spaces added at `inserted` (UTF-16 offsets
// into `shown`, ascending) to group digits (digit_groups.h); GetText and copying give
// `text`, a copy of part of it that part of `text` (SetOffset).
void SetGroupedText(NativeControl& control, const std::string& text, const std::string& shown,
                    const std::vector<int>& inserted);
// The width in pixels of `text` on one line in the control's font.
int TextWidth(const NativeControl& control, const std::string& text);
// Memos: appends `text` at the very end; the view follows so that the end is in sight.
void AppendText(NativeControl& memo, const std::string& text);
// Radio groups: one radio button per item, in order; the layer places them (PlaceItem).
void SetItems(NativeControl& radioGroup, const std::vector<std::string>& items);
// Radio groups: the height of the caption at the top of the frame, in the group's font.
int CaptionHeight(const NativeControl& radioGroup);
// Radio groups: puts the button of item `index` at `bounds`, relative to the group's
// top-left corner.
void PlaceItem(NativeControl& radioGroup, int index, Bounds bounds);
// Radio groups: the checked item, -1 for none; checking -1 clears every button.
int CheckedItem(const NativeControl& radioGroup);
void CheckItem(NativeControl& radioGroup, int index);
// Labels: the control the label names for the user and for screen readers.
void SetLabelTarget(NativeControl& label, NativeControl* target);
// ---- Commands on a control ----------------------------------------------------------

// A command the user can give on a control: its context menu (right click, the Menu key,
// Shift+F10) lists the control's commands, each item its caption, and Ctrl with `key`
// gives the command while the control has the focus. A right click on a memo first puts
// the caret where it clicked, so that the command reads the line there (CaretLine).
struct Command {
  std::string caption;  // "Inspect"
  char key = 0;         // an upper-case letter, taken with Ctrl; 0 for none
  Callback chosen;
};
// Replaces the control's context menu with one listing `commands` (none: the control's
// own menu again).
void SetCommands(NativeControl& control, std::vector<Command> commands);
// Memos: the line (from 0) that holds the caret, counting the lines of the text, not the
// rows its wrapping makes.
int CaretLine(const NativeControl& memo);

// ---- Tables ---------------------------------------------------------------------------

// Replaces the columns and the rows; no row is selected afterwards.
void SetTable(NativeControl& table, const std::vector<std::string>& columns,
              const std::vector<std::vector<std::string>>& rows);
// Selects row `row` (-1: none) and scrolls it into view, without a Selected event.
void SelectRow(NativeControl& table, int row);
int SelectedRow(const NativeControl& table);

// ---- Pictures -------------------------------------------------------------------------

struct Point {
  int X = 0, Y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};
using Colour = std::uint32_t;  // 0xRRGGBB

enum class TextAlign { Start, Centre, End };  // where `at` lies along the text

// A picture in the picture control's own coordinates (design pixels, as Bounds), laid out
// by the layer; a backend paints the parts in this order and nothing else.
struct Drawing {
  struct Fill {
    Bounds area;
    Colour colour = 0;
  };
  struct Line {  // through every point in turn
    std::vector<Point> points;
    Colour colour = 0;
    int width = 1;
    bool dashed = false;
  };
  struct Dot {
    Point centre;
    int radius = 3;
    Colour colour = 0;
  };
  struct Text {  // one line; `at` is its top edge, and along it as `align` says
    Point at;
    std::string text;
    Colour colour = 0;
    TextAlign align = TextAlign::Start;
  };
  std::vector<Fill> fills;
  std::vector<Line> lines;
  std::vector<Dot> dots;
  std::vector<Text> texts;
  std::string description;  // what the picture shows, in words, for screen readers
};
void SetDrawing(NativeControl& picture, const Drawing& drawing);
// The height of one line of text in the control's font.
int LineHeight(const NativeControl& control);

// ---- Focus ------------------------------------------------------------------------------

// The order in which Tab visits the controls (a radio group is one stop, at its checked
// button); the first gets the focus.
void SetTabOrder(NativeWindow& window, const std::vector<NativeControl*>& order);

// ---- The error report ---------------------------------------------------------------

// A modal box: `caption` as its title, the stop icon, `text` and one OK button. While it
// is up the program's other windows take no input; afterwards the window that was active
// and its focused control are active again. `text` is what is shown, as the layer made it
// (error_report.h); copying from the box (Ctrl+C, or the page's copy) gives `copyText`
// exactly. A backend whose boxes do not block (the browser) returns at once.
void ShowErrorBox(const std::string& caption, const std::string& text,
                  const std::string& copyText);

}  // namespace window_system
