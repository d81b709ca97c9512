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
// Whether the program writes to a console (a terminal's standard output and error): a
// Windows program of the window subsystem, or a page, has none, and shows a box instead.
bool HasConsole();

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

struct WindowEvents;  // what a window reports (below, with the keys)

struct NativeWindowDeleter {
  void operator()(NativeWindow* window) const;
};
using NativeWindowPtr = std::unique_ptr<NativeWindow, NativeWindowDeleter>;

// A hidden top-level window in the form font and the button-face colour, with the
// program's icon. An owned window (`owner` not null) is not modal: it stays above its
// owner, has no taskbar button of its own and is destroyed with it.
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
// Shows the window where it was, leaving the active window as it is (an owned window
// coming back with its owner).
void RevealWindow(NativeWindow& window);
// Hides the window, and nothing else: no event, no other window hidden or activated.
void HideWindow(NativeWindow& window);
bool IsWindowShown(const NativeWindow& window);
// The window the keyboard works in; also while an error box that was over it is still
// giving the activation back.
bool IsWindowActive(const NativeWindow& window);

// ---- What the user asks of a control ---------------------------------------------

struct Point {
  int X = 0, Y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// The layer decides what a key or a menu request means (a command's Ctrl+letter, the Menu
// key and Shift+F10, which entries a context menu lists and where it opens); a backend
// reports them in these terms and carries out what it is told.
enum Modifier : unsigned { kShift = 1, kCtrl = 2, kAlt = 4, kMeta = 8 };
enum class Key { Other, Letter, Escape, Menu, F10 };
struct KeyPress {
  Key key = Key::Other;
  char letter = 0;         // Key::Letter: 'A'..'Z', the letter the keyboard's layout gives it
  unsigned modifiers = 0;  // Modifier bits held with it
};
// A context menu asked for: by the mouse at `at` (in the control's own pixels), or from
// the keyboard in the platform's own way (`at` then unknown).
struct MenuRequest {
  Point at;
  bool fromKeyboard = false;
};
struct MenuItem {
  std::string caption;   // shown as given ("&" is no mnemonic); empty: a separator
  std::string shortcut;  // "Ctrl+I", shown beside the caption; empty for none
  bool enabled = true;
};

// Guarded callbacks that take what the backend reports (as Callback does for events).
class KeyCallback {
 public:
  KeyCallback() = default;
  explicit operator bool() const { return static_cast<bool>(function_); }
  // True when the layer took the key: the control then does not see it.
  bool operator()(const KeyPress& key) const noexcept { return function_ && function_(key); }

 private:
  friend KeyCallback GuardedKeys(std::function<bool(const KeyPress&)> function);
  explicit KeyCallback(std::function<bool(const KeyPress&)> function) : function_(std::move(function)) {}
  std::function<bool(const KeyPress&)> function_;
};
KeyCallback GuardedKeys(std::function<bool(const KeyPress&)> function);

// What a window reports; the layer decides what follows (form.cpp: an owned window's
// Escape, hiding with its owner, where the focus goes).
struct WindowEvents {
  Callback Resized;        // the client area changed size
  Callback CloseAsked;     // the user asked to close it (its close box, the system's Close)
  KeyCallback KeyPressed;  // a key in it that neither a control nor a menu took (Escape)
  Callback Minimised;      // it went to the taskbar (with the application, where that goes whole)
  Callback Restored;       // back from the taskbar
};

class MenuCallback {
 public:
  MenuCallback() = default;
  explicit operator bool() const { return static_cast<bool>(function_); }
  void operator()(const MenuRequest& request) const noexcept {
    if (function_) function_(request);
  }

 private:
  friend MenuCallback GuardedMenu(std::function<void(const MenuRequest&)> function);
  explicit MenuCallback(std::function<void(const MenuRequest&)> function) : function_(std::move(function)) {}
  std::function<void(const MenuRequest&)> function_;
};
MenuCallback GuardedMenu(std::function<void(const MenuRequest&)> function);

class ChoiceCallback {
 public:
  ChoiceCallback() = default;
  explicit operator bool() const { return static_cast<bool>(function_); }
  // The index of the chosen item; -1 when the menu closed with none chosen.
  void operator()(int index) const noexcept {
    if (function_) function_(index);
  }

 private:
  friend ChoiceCallback GuardedChoice(std::function<void(int)> function);
  explicit ChoiceCallback(std::function<void(int)> function) : function_(std::move(function)) {}
  std::function<void(int)> function_;
};
ChoiceCallback GuardedChoice(std::function<void(int)> function);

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
  // Edits, memos, texts and tables: each key pressed while the control has the focus, before
  // the control sees it; and each request for the context menu while TakeContextMenu holds.
  KeyCallback KeyPressed;
  MenuCallback MenuRequested;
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
// Texts: the width a text's frame and margins take from its box, so that the layer wraps
// its words in the room the control itself wraps them in.
int TextInsetWidth(const NativeControl& text);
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
// ---- Keys, menus and the edit commands on a control -----------------------------------

// While taken, the control's own context menu is off: right clicks and the platform's
// keyboard requests go to ControlEvents::MenuRequested instead.
void TakeContextMenu(NativeControl& control, bool taken);
// Shows a menu of `items` over the control (it gets the focus first), at `at` in the
// control's pixels; opened from the keyboard, its first item starts highlighted. `chosen`
// runs once, after the menu has closed, unless the control is destroyed meanwhile.
void ShowMenu(NativeControl& control, const std::vector<MenuItem>& items, Point at, bool fromKeyboard,
              ChoiceCallback chosen);

// Edits, memos and texts: the selection as offsets into GetText's UTF-8 (start == end: the
// caret, no selection).
struct TextRange {
  int start = 0, end = 0;
};
TextRange Selection(const NativeControl& control);
// Memos: puts the caret at the character under `at` (the control's pixels).
void PutCaretAt(NativeControl& memo, Point at);
// Edits, memos and texts: the caret's box in the control's pixels; tables: the selected
// row's; an empty box when there is none in view.
Bounds CaretBounds(const NativeControl& control);
// The platform's edit commands on an edit, memo or text, as its own menu gives them.
enum class EditAction { Undo, Cut, Copy, Paste, SelectAll };
void EditText(NativeControl& control, EditAction action);
bool CanUndo(const NativeControl& control);
void CopyToClipboard(const std::string& text);

// The address that gives what the page shows again (the browser's link of the run); empty
// where the program has no address.
std::string PageLink();
// Puts a link on the clipboard where the platform lets it; where it does not (a page in a
// frame without clipboard-write), shows it selected in a box for the user to copy.
void OfferLink(const std::string& link);

// What a platform cannot do the way the others do; the layer reads it, not a backend's
// branch.
struct Capabilities {
  bool menuPastes = true;  // a menu of the program's own may paste (a browser lets only its own)
  // ShowErrorBox returns once the box is closed, and the layer gives the focus back; a
  // browser's dialog cannot block the page's code, and gives the focus back itself.
  bool errorBoxWaits = true;
  bool savesByDownload = false;  // a file is saved as the browser's download, not to a path asked for
};
Capabilities PlatformCapabilities();

// ---- Saving a file -------------------------------------------------------------------

struct FileType {
  std::string name;       // "CSV table"
  std::string extension;  // "csv", without the dot
};
struct SaveChoice {
  std::string path;  // UTF-8; empty when the user cancelled
  int type = 0;      // the index of the type chosen
};
// The platform's own save dialog, over the active window: `suggested` as the file's name,
// one filter per type. The layer writes the file.
SaveChoice AskSavePath(const std::string& suggested, const std::vector<FileType>& types);
// Where saving is a download (Capabilities::savesByDownload): hands the browser `bytes` as a
// file named `name` of the type `mimeType`.
void Download(const std::string& name, const std::string& bytes, const std::string& mimeType);

// ---- Tables ---------------------------------------------------------------------------

// Replaces the columns and the rows; no row is selected afterwards.
void SetTable(NativeControl& table, const std::vector<std::string>& columns,
              const std::vector<std::vector<std::string>>& rows);
// Selects row `row` (-1: none) and scrolls it into view, without a Selected event.
void SelectRow(NativeControl& table, int row);
int SelectedRow(const NativeControl& table);

// ---- Pictures -------------------------------------------------------------------------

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
// `drawing` painted as the picture paints it, on a white ground, into `width` by `height`
// pixels (0xRRGGBB, row by row from the top); empty where the platform saves no picture
// but its SVG.
std::vector<Colour> PaintPixels(const NativeControl& picture, const Drawing& drawing, int width, int height);
// The height of one line of text in the control's font.
int LineHeight(const NativeControl& control);

// ---- Focus ------------------------------------------------------------------------------

// The order in which Tab visits the controls (a radio group is one stop, at its checked
// button); the first gets the focus.
void SetTabOrder(NativeWindow& window, const std::vector<NativeControl*>& order);
// Whether the control holds its window's keyboard focus: it has it now, or gets it back
// when its window is active again (a radio group: one of its buttons).
bool HasFocus(const NativeControl& control);
// Makes the control's window the active one and gives the control the focus.
void FocusControl(NativeControl& control);

// ---- The error report ---------------------------------------------------------------

// A modal box: `caption` as its title, the stop icon, `text` and one OK button. While it
// is up the program's other windows take no input. `text` is what is shown, as the layer
// made it (error_report.h); copying from the box (Ctrl+C, or the page's copy) gives
// `copyText` exactly. It returns once the box is closed where the platform's boxes wait
// (Capabilities::errorBoxWaits), at once where not.
void ShowErrorBox(const std::string& caption, const std::string& text,
                  const std::string& copyText);

}  // namespace window_system
