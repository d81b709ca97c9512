// The controls on Win32: each kind is one of user32's standard controls, a child of the
// form's window in the form's font.
#include "win32_native.h"  // windows.h, before the other Win32 headers

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "win32_default_button.h"
#include "win32_dpi.h"
#include "win32_font.h"
#include "win32_paste_refusal.h"
#include "win32_text.h"
#include "ui/digit_groups.h"
#include "ui/paste_limit.h"

namespace {

using window_system::ControlKind;

// The control's name, for tests and tools that look for it from outside the process.
constexpr wchar_t kNameProperty[] = L"ControlName";

struct ControlClass {
  const wchar_t* className;
  DWORD style;
  DWORD exStyle;
};

// WS_GROUP on every control: each is a group of its own, so the arrow keys move only
// within the radio group's buttons. Edits have no length limit (EM_SETLIMITTEXT 0 below).
ControlClass ClassOf(ControlKind kind) {
  constexpr DWORD common = WS_CHILD | WS_VISIBLE | WS_GROUP;
  switch (kind) {
    case ControlKind::Button: return {L"BUTTON", common | WS_TABSTOP | BS_PUSHBUTTON, 0};
    case ControlKind::Edit:
      return {L"EDIT", common | WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT, WS_EX_CLIENTEDGE};
    case ControlKind::Label: return {L"STATIC", common | SS_LEFT | SS_NOPREFIX, 0};
    // Word wrap (no ES_AUTOHSCROLL) and no scroll bars; the text scrolls with the caret.
    case ControlKind::Memo:
      return {L"EDIT", common | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | ES_LEFT,
              WS_EX_CLIENTEDGE};
    case ControlKind::RadioGroup: return {L"BUTTON", common | BS_GROUPBOX, 0};
    // Read-only, but selectable and copyable; a scroll bar once the text is longer.
    case ControlKind::Text:
      return {L"EDIT", common | WS_TABSTOP | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | ES_LEFT,
              WS_EX_CLIENTEDGE};
    case ControlKind::Table:
      return {WC_LISTVIEWW, common | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, WS_EX_CLIENTEDGE};
    case ControlKind::Picture: return {win32::PictureClass(), common | WS_TABSTOP, 0};
  }
  return {L"STATIC", common, 0};
}

std::size_t ClipboardTextLength(HWND owner) {
  std::size_t length = 0;
  if (!OpenClipboard(owner)) return 0;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
      const std::size_t capacity = GlobalSize(data) / sizeof(wchar_t);
      while (length < capacity && text[length]) ++length;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return length;
}

// A text's copy is of the text as set: the spaces that group its digits are left out. The
// edit's offsets count "\r\n" as two, the layer's as one "\n".
void CopyText(HWND hwnd, const NativeControl& control) {
  DWORD start = 0, end = 0;
  SendMessageW(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const std::wstring shown = win32::WindowText(hwnd);
  const auto lfOffset = [&shown](DWORD offset) {
    int returns = 0;
    for (DWORD i = 0; i < offset && i < shown.size(); ++i)
      if (shown[i] == L'\r') ++returns;
    return static_cast<int>(offset) - returns;
  };
  const int from = SetOffset(control.inserted, lfOffset(start));
  const int to = SetOffset(control.inserted, lfOffset(end));
  const std::wstring text = win32::Wide(control.text);
  if (to <= from || from < 0 || static_cast<std::size_t>(to) > text.size()) return;
  const std::wstring copied = win32::WithCrLf(text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)));
  if (!OpenClipboard(hwnd)) return;
  EmptyClipboard();
  if (HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (copied.size() + 1) * sizeof(wchar_t))) {
    if (auto* target = static_cast<wchar_t*>(GlobalLock(data))) {
      std::copy(copied.c_str(), copied.c_str() + copied.size() + 1, target);
      GlobalUnlock(data);
      if (!SetClipboardData(CF_UNICODETEXT, data)) GlobalFree(data);
    } else {
      GlobalFree(data);
    }
  }
  CloseClipboard();
}

// Edits and the memo: a paste too long to handle is refused, and the edit says why; in
// the memo Tab moves on to the next control, as in every other edit, and Enter breaks
// the line. A text copies the text as set.
LRESULT CALLBACK EditSubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                  UINT_PTR, DWORD_PTR) {
  if (message == WM_COPY) {
    if (const NativeControl* control = win32::ControlOfWindow(hwnd); control && control->kind == ControlKind::Text) {
      CopyText(hwnd, *control);
      return 0;
    }
  }
  if (message == WM_PASTE) {
    const std::size_t length = ClipboardTextLength(hwnd);
    if (length > paste_limit::kLongest) {
      win32::ExplainRefusedPaste(hwnd, length, paste_limit::kLongest);
      return 0;
    }
  }
  if (message == WM_GETDLGCODE && (GetWindowLongW(hwnd, GWL_STYLE) & ES_MULTILINE)) {
    const auto* key = reinterpret_cast<const MSG*>(lParam);
    const LRESULT code = DefSubclassProc(hwnd, message, wParam, lParam);
    if (key && key->message == WM_KEYDOWN && key->wParam == VK_TAB)
      return code & ~(DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_WANTMESSAGE);
    return code;
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

LONG ExtentOf(HWND hwnd, const std::wstring& text, HFONT font) {
  HDC dc = GetDC(hwnd);
  const HGDIOBJ old = SelectObject(dc, font);
  SIZE extent{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  SelectObject(dc, old);
  ReleaseDC(hwnd, dc);
  return extent.cx;
}

// The layer makes a label as wide as its caption in the design's font (TextWidth); on
// screen it is no narrower than the text in the font at the window's DPI either, whose
// hinting may make it a pixel wider than the scaled design.
void FitLabel(const NativeControl& label) {
  const int dpi = win32::DpiOf(label.hwnd);
  const LONG width = std::max<LONG>(win32::Scaled(label.design.Width, dpi),
                                    ExtentOf(label.hwnd, win32::WindowText(label.hwnd), win32::FormFont(dpi)));
  RECT bounds{};
  GetWindowRect(label.hwnd, &bounds);
  if (width != bounds.right - bounds.left)
    SetWindowPos(label.hwnd, nullptr, 0, 0, width, bounds.bottom - bounds.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Multi-line edits, whose lines end in "\r\n".
bool HasLines(const NativeControl& control) {
  return control.kind == ControlKind::Memo || control.kind == ControlKind::Text;
}

// At least as many rows as `text` takes when wrapped at `width` pixels: the characters of
// each line other than blanks (a wrap may drop those) fill rows of at most that width.
LRESULT LeastRows(HDC dc, const std::wstring& text, int width) {
  LRESULT rows = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(L'\n', start);
    if (end == std::wstring::npos) end = text.size();
    std::wstring ink;
    for (std::size_t i = start; i < end; ++i)
      if (text[i] != L' ' && text[i] != L'\t' && text[i] != L'\r') ink += text[i];
    SIZE extent{};
    GetTextExtentPoint32W(dc, ink.c_str(), static_cast<int>(ink.size()), &extent);
    rows += std::max<LRESULT>(1, (extent.cx + width - 1) / width);
    start = end + 1;
  }
  return rows;
}

// Wine's edit keeps the rows it wrapped at the width before a scroll bar came or went, so
// that each row's end lies under the bar or past the edge: the text is wrapped anew at the
// client area's width by giving the edit its formatting rectangle again.
void Rewrap(HWND hwnd) {
  RECT format{};
  SendMessageW(hwnd, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  RECT client{};
  GetClientRect(hwnd, &client);
  // The client's size, inset as before on every side: a rectangle kept from a lower edit
  // (Wine keeps it through a resize) would show fewer lines than the edit holds.
  format.right = std::max(format.left, client.right - (format.left - client.left));
  format.bottom = std::max(format.top, client.bottom - (format.top - client.top));
  SendMessageW(hwnd, EM_SETRECT, 0, reinterpret_cast<LPARAM>(&format));
}

// A read-only text's scroll bar only while its text is longer than it shows: Windows'
// edits keep a scroll bar they were made with, however short the text. The rows are
// counted at the full width, without the bar; each change of the bar wraps the text anew
// (milliseconds for a long one), so a bar that must stay is left as it is.
void FitScrollBar(const NativeControl& text) {
  RECT client{};
  GetClientRect(text.hwnd, &client);
  HDC dc = GetDC(text.hwnd);
  const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(text.hwnd, WM_GETFONT, 0, 0)));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  const bool barShown = GetWindowLongW(text.hwnd, GWL_STYLE) & WS_VSCROLL;
  // Twice the bar's width added back: a width too wide keeps the count a lower bound.
  const UINT dpi = static_cast<UINT>(win32::DpiOf(text.hwnd));
  const int fullWidth = client.right + 2 * GetSystemMetricsForDpi(SM_CXVSCROLL, dpi);
  const bool surelyLonger = barShown && metrics.tmHeight > 0 && fullWidth > 0 &&
                            LeastRows(dc, win32::WindowText(text.hwnd), fullWidth) * metrics.tmHeight > client.bottom;
  SelectObject(dc, old);
  ReleaseDC(text.hwnd, dc);
  if (surelyLonger) return;
  if (barShown) {
    ShowScrollBar(text.hwnd, SB_VERT, FALSE);
    GetClientRect(text.hwnd, &client);
    Rewrap(text.hwnd);
  }
  const auto rows = SendMessageW(text.hwnd, EM_GETLINECOUNT, 0, 0);
  if (metrics.tmHeight > 0 && rows * metrics.tmHeight > client.bottom) {
    ShowScrollBar(text.hwnd, SB_VERT, TRUE);
    Rewrap(text.hwnd);
  }
}

// Puts `hwnd` just below `above` in the z-order (HWND_TOP for the first), which is the
// order Tab follows.
void PlaceAfter(HWND hwnd, HWND above) {
  SetWindowPos(hwnd, above ? above : HWND_TOP, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

}  // namespace

namespace win32 {

NativeControl* ControlOfWindow(HWND hwnd) {
  auto* control = reinterpret_cast<NativeControl*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  return control && control->hwnd == hwnd ? control : nullptr;
}

}  // namespace win32

namespace window_system {

void NativeControlDeleter::operator()(NativeControl* control) const {
  if (IsWindow(control->window->hwnd)) {  // else the window took its controls with it
    for (HWND button : control->radioButtons) DestroyWindow(button);
    if (IsWindow(control->hwnd)) {
      if (ATOM name = static_cast<ATOM>(reinterpret_cast<UINT_PTR>(RemovePropW(control->hwnd, kNameProperty))))
        GlobalDeleteAtom(name);
      DestroyWindow(control->hwnd);
    }
  }
  delete control;
}

NativeControlPtr CreateControl(NativeWindow& window, ControlKind kind, const std::string& name,
                               ControlEvents events) {
  NativeControlPtr control(new NativeControl{});
  control->kind = kind;
  control->window = &window;
  control->events = std::move(events);
  const ControlClass controlClass = ClassOf(kind);
  control->hwnd = CreateWindowExW(controlClass.exStyle, controlClass.className, L"", controlClass.style,
                                  0, 0, 0, 0, window.hwnd, nullptr, GetModuleHandleW(nullptr), nullptr);
  SetWindowLongPtrW(control->hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(control.get()));
  SendMessageW(control->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(win32::FormFont(win32::DpiOf(window.hwnd))),
               FALSE);
  if (kind == ControlKind::Edit || kind == ControlKind::Memo || kind == ControlKind::Text) {
    SendMessageW(control->hwnd, EM_SETLIMITTEXT, 0, 0);
    SetWindowSubclass(control->hwnd, EditSubclassProc, 0, 0);
  }
  if (kind == ControlKind::Table)
    SendMessageW(control->hwnd, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
  if (kind == ControlKind::Button) win32::BecomeDefaultWhileFocused(control->hwnd);
  SetPropW(control->hwnd, kNameProperty,
           reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(GlobalAddAtomW(win32::Wide(name).c_str()))));
  return control;
}

// The layer's bounds are the design's (96 DPI); the control gets them scaled to the window's.
void SetBounds(NativeControl& control, Bounds bounds) {
  control.design = bounds;
  const int dpi = win32::DpiOf(control.hwnd);
  SetWindowPos(control.hwnd, nullptr, win32::Scaled(bounds.Left, dpi), win32::Scaled(bounds.Top, dpi),
               win32::Scaled(bounds.Width, dpi), win32::Scaled(bounds.Height, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
  if (control.kind == ControlKind::Label) FitLabel(control);
  if (control.kind == ControlKind::RadioGroup) win32::PlaceItemsAgain(control);
  if (control.kind == ControlKind::Picture) InvalidateRect(control.hwnd, nullptr, FALSE);
  if (control.kind == ControlKind::Text) FitScrollBar(control);
}

Bounds GetBounds(const NativeControl& control) { return control.design; }

void SetGroupedText(NativeControl& control, const std::string& text, const std::string& shown,
                    const std::vector<int>& inserted) {
  control.text = text;
  control.inserted = inserted;
  SetWindowTextW(control.hwnd, win32::WithCrLf(win32::Wide(shown)).c_str());
  FitScrollBar(control);
}

void SetText(NativeControl& control, const std::string& text) {
  if (control.kind == ControlKind::Text) {
    SetGroupedText(control, text, text, {});
    return;
  }
  const std::wstring wide = win32::Wide(text);
  SetWindowTextW(control.hwnd, HasLines(control) ? win32::WithCrLf(wide).c_str() : wide.c_str());
  if (control.kind == ControlKind::Label) FitLabel(control);
  if (control.kind == ControlKind::Text) FitScrollBar(control);
}

std::string GetText(const NativeControl& control) {
  if (control.kind == ControlKind::Text) return control.text;
  const std::wstring text = win32::WindowText(control.hwnd);
  return win32::Utf8(HasLines(control) ? win32::WithoutCr(text) : text);
}

// In the design's pixels, as the layer lays out: the text in the font at 96 DPI.
int TextWidth(const NativeControl& control, const std::string& text) {
  return ExtentOf(control.hwnd, win32::Wide(text), win32::FormFont(win32::kDesignDpi));
}

// In the design's pixels: the control's border, its formatting rectangle's inset on each
// side (Rewrap keeps the two sides alike), and a scroll bar's width: the edit wraps its
// words while it still has the bar it had, and a count that came out one line short would
// keep the bar and hide a line.
int TextInsetWidth(const NativeControl& text) {
  RECT window{}, client{}, format{};
  GetWindowRect(text.hwnd, &window);
  GetClientRect(text.hwnd, &client);
  SendMessageW(text.hwnd, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  const int dpi = win32::DpiOf(text.hwnd);
  const int barWidth = GetSystemMetricsForDpi(SM_CXVSCROLL, static_cast<UINT>(dpi));
  const bool bar = GetWindowLongW(text.hwnd, GWL_STYLE) & WS_VSCROLL;
  const int border = (window.right - window.left) - client.right - (bar ? barWidth : 0);
  return win32::Unscaled(border + barWidth + 2 * (format.left - client.left), dpi) + 1;
}

// In the design's pixels: the height of a character cell of the font at 96 DPI.
int LineHeight(const NativeControl& control) {
  HDC dc = GetDC(control.hwnd);
  const HGDIOBJ old = SelectObject(dc, win32::FormFont(win32::kDesignDpi));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(control.hwnd, dc);
  return metrics.tmHeight;
}

// As if typed at the end: the caret goes there and the view follows it, so the last line
// is in sight after a run.
void AppendText(NativeControl& memo, const std::string& text) {
  const LRESULT end = GetWindowTextLengthW(memo.hwnd);
  SendMessageW(memo.hwnd, EM_SETSEL, end, end);
  const std::wstring addition = win32::WithCrLf(win32::Wide(text));
  SendMessageW(memo.hwnd, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(addition.c_str()));
  SendMessageW(memo.hwnd, EM_SCROLLCARET, 0, 0);
}

void SetLabelTarget(NativeControl& label, NativeControl* target) { label.labelTarget = target; }

// Tab follows the z-order of the form's children: the stops first, in order (a radio group's
// buttons together), then each label just above the control it names, where screen
// readers look for an edit's name.
void SetTabOrder(NativeWindow& window, const std::vector<NativeControl*>& order) {
  HWND previous = nullptr;
  for (NativeControl* control : order) {
    const std::vector<HWND> stops = control->kind == ControlKind::RadioGroup
                                        ? control->radioButtons
                                        : std::vector<HWND>{control->hwnd};
    for (HWND stop : stops) {
      PlaceAfter(stop, previous);
      previous = stop;
    }
  }
  std::vector<NativeControl*> labels;
  for (HWND child = GetWindow(window.hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    auto* control = reinterpret_cast<NativeControl*>(GetWindowLongPtrW(child, GWLP_USERDATA));
    if (control && control->hwnd == child && control->labelTarget) labels.push_back(control);
  }
  for (NativeControl* label : labels) {
    const HWND above = GetWindow(label->labelTarget->hwnd, GW_HWNDPREV);
    if (above != label->hwnd) PlaceAfter(label->hwnd, above);
  }
  if (!order.empty()) {
    const NativeControl& first = *order.front();
    window.focus = first.kind == ControlKind::RadioGroup && !first.radioButtons.empty()
                       ? first.radioButtons.front()
                       : first.hwnd;
  }
}

// While its window is not active, the control the window gives the focus back to.
bool HasFocus(const NativeControl& control) {
  const HWND root = control.window->hwnd;
  const HWND focus = GetActiveWindow() == root ? GetFocus() : control.window->focus;
  if (!focus) return false;
  if (focus == control.hwnd || IsChild(control.hwnd, focus)) return true;
  return std::find(control.radioButtons.begin(), control.radioButtons.end(), focus) != control.radioButtons.end();
}

// The window gives the control the focus as it is activated (its WM_ACTIVATE).
void FocusControl(NativeControl& control) {
  HWND target = control.hwnd;
  if (control.kind == ControlKind::RadioGroup && !control.radioButtons.empty()) {
    const int checked = CheckedItem(control);
    target = control.radioButtons[static_cast<std::size_t>(checked < 0 ? 0 : checked)];
  }
  const HWND root = control.window->hwnd;
  control.window->focus = target;
  if (GetActiveWindow() != root) {
    SetForegroundWindow(root);  // Wine may otherwise activate another window of the program
    SetActiveWindow(root);
  }
  SetFocus(target);
}

}  // namespace window_system
