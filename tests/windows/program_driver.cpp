/*
 * Works another process through Win32: the constructor starts the program, waits for its form and
 * maps its named child windows to handles, and later calls look controls up in that map. Mouse and
 * keyboard input goes through the system's queue, so it reaches whatever window is in front or
 * under the pointer; contents are read back mainly by window messages. Click, RightClick, Press
 * and Type end in Settle, so a read that follows them sees their effect. The clipboard and decimal
 * separator functions need no Program, and change state that other running programs share.
 */
#include "program_driver.h"

#include <commctrl.h>

#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace driver {

namespace {

constexpr wchar_t kFormClass[] = L"FloatingPointExplorerForm";
constexpr wchar_t kNameProperty[] = L"ControlName";

// Travels through EnumWindows as the LPARAM. It can live on TopLevelOf's stack because the
// enumeration finishes before that function returns.
struct WindowSearch {
  DWORD processId;
  const wchar_t* className;  // null: any class
  // A plain function pointer, so a lambda passed here must not capture anything.
  bool (*accept)(HWND);
  HWND found = nullptr;
};

// IsWindowVisible returns BOOL and has the system's calling convention, so it needs this wrapper
// to fit WindowSearch::accept.
bool IsVisible(HWND hwnd) { return IsWindowVisible(hwnd); }

// Returning FALSE ends the enumeration, so the first window that passes all tests wins.
BOOL CALLBACK FindTopLevel(HWND hwnd, LPARAM lParam) {
  auto& search = *reinterpret_cast<WindowSearch*>(lParam);
  DWORD process = 0;
  GetWindowThreadProcessId(hwnd, &process);
  wchar_t name[64] = {};
  GetClassNameW(hwnd, name, 64);
  if (process == search.processId && (!search.className || lstrcmpW(name, search.className) == 0) &&
      search.accept(hwnd)) {
    search.found = hwnd;
    return FALSE;
  }
  return TRUE;
}

// Null when nothing matches. EnumWindows' own result is no use here: it is FALSE as well when the
// callback stops early on a match.
HWND TopLevelOf(DWORD processId, const wchar_t* className, bool (*accept)(HWND)) {
  WindowSearch search{processId, className, accept};
  EnumWindows(FindTopLevel, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The property holds a global atom, not a pointer: a pointer would mean nothing in this process,
// while the atom's text can be looked up from here. A window without the property, or whose atom
// has no text, gives an empty name.
std::string ControlName(HWND hwnd) {
  const auto atom = static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropW(hwnd, kNameProperty)));
  wchar_t name[256] = {};
  if (!atom || !GlobalGetAtomNameW(atom, name, 256)) return {};
  return Utf8(name);
}

BOOL CALLBACK CollectControl(HWND hwnd, LPARAM lParam) {
  auto& controls = *reinterpret_cast<std::map<std::string, HWND>*>(lParam);
  const std::string name = ControlName(hwnd);
  // Windows without a name are left out. If two share a name, the one enumerated last stays in the
  // map.
  if (!name.empty()) controls[name] = hwnd;
  return TRUE;
}

// One SendInput call puts the whole batch into the queue unbroken, so no other input can fall
// between a press and its release.
void Send(std::vector<INPUT> inputs) {
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT Key(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

// Moves the mouse to `screen` and presses and releases a button there.
void MouseClick(POINT screen, DWORD down, DWORD up) {
  // Absolute mouse input counts the primary screen as 65536 steps each way, whatever its
  // resolution; adding half the size before dividing rounds to the nearest step. On a screen 1920
  // wide, x = 960 gives (62914560 + 960) / 1920 = 32768, the middle. The product fits 32 bits for
  // coordinates below 32768.
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  INPUT move{};
  move.type = INPUT_MOUSE;
  move.mi.dx = static_cast<LONG>((screen.x * 65536 + width / 2) / width);
  move.mi.dy = static_cast<LONG>((screen.y * 65536 + height / 2) / height);
  move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  INPUT pressed = move, released = move;
  pressed.mi.dwFlags = down | MOUSEEVENTF_ABSOLUTE;
  released.mi.dwFlags = up | MOUSEEVENTF_ABSOLUTE;
  Send({move, pressed, released});
}

// The focus, the active window and the capture of a program's thread.
GUITHREADINFO GuiThreadInfo(DWORD threadId) {
  // GetFocus knows only the calling thread's windows, hence this call for a thread of another
  // process. It checks cbSize, which must be set first.
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(threadId, &info);
  return info;
}

// Wine maps the Unix root to drive Z:.
std::wstring ProgramPath(const std::string& name) {
  return Wide(std::string(EXPLORERS_WINDOWS_PROGRAM_DIR) + "\\" + name + ".exe");
}

}  // namespace

std::wstring Wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  // The first call only measures, the second converts. As the size is passed explicitly, no
  // terminator is counted. Empty input has to return earlier, because the function rejects a
  // length of 0.
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
  return wide;
}

std::string Utf8(const std::wstring& wide) {
  if (wide.empty()) return {};
  // Measured first, since one UTF-16 unit can need up to three bytes: U+2026 becomes E2 80 A6. The
  // two last arguments must be null for CP_UTF8.
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                         nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), length, nullptr,
                      nullptr);
  return utf8;
}

void SetDecimalSeparator(const std::wstring& separator) {
  // Set before the broadcast, so a program that rereads its settings on the message finds the new
  // separator. The change outlasts this process; a caller that wants the old one back must set it
  // again.
  SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator.c_str());
  DWORD_PTR result = 0;
  SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                      SMTO_ABORTIFHUNG, 5000, &result);
}

// Empty also when the clipboard cannot be opened or holds no text, so callers cannot tell these
// cases apart. The data stays the clipboard's, so it is copied out before the unlock and the
// close.
std::wstring ClipboardText() {
  std::wstring text;
  if (!OpenClipboard(nullptr)) return text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = chars;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

void SetClipboardText(const std::wstring& text) {
  if (!OpenClipboard(nullptr)) throw std::runtime_error("clipboard busy");
  EmptyClipboard();
  // In bytes, with room for the terminator the format requires: three characters take (3 + 1) * 2
  // = 8.
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  CopyMemory(GlobalLock(memory), text.c_str(), bytes);
  GlobalUnlock(memory);
  // Once the clipboard accepts the block, the system owns it, so it is not freed here.
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

// The condition is tested before the clock, so it runs at least once even with a timeout of zero,
// and callers may store what they found from inside it. Its own running time and the last 20 ms
// sleep can push the wait past `timeout`.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

Program::Program(const std::string& name) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  std::wstring path = ProgramPath(name);
  // Quoted so that a folder with spaces stays one argument. CreateProcessW may write to this
  // buffer, so it has to be a modifiable string.
  std::wstring commandLine = L"\"" + path + L"\"";
  if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process_))
    throw std::runtime_error("cannot start " + name);
  // Idle does not yet mean that the form is visible, so the search below decides, and the result
  // here is not needed.
  WaitForInputIdle(process_.hProcess, 20000);
  const DWORD id = process_.dwProcessId;
  WaitFor([&] { return (form_ = TopLevelOf(id, kFormClass, IsVisible)) != nullptr; });
  if (!form_) throw std::runtime_error(name + " shows no form");
  // Filled once: a child window created later is not in the map. ControlOf enumerates afresh for
  // such windows.
  EnumChildWindows(form_, CollectControl, reinterpret_cast<LPARAM>(&controls_));
  // Keys go to the foreground window, so the form must be in front before the first Press or Type.
  SetForegroundWindow(form_);
  Settle();
}

Program::~Program() {
  // A wait of 0 ms only asks whether the process still runs. If so, it gets Close's 10 seconds and
  // 5 more to end by itself before it is terminated. The handles are closed last because these
  // waits use them.
  if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
    Close();
    if (WaitForSingleObject(process_.hProcess, 5000) == WAIT_TIMEOUT) TerminateProcess(process_.hProcess, 1);
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

// Tells the window from the process's other top-level ones by three tests: visible, without an
// owner, and with a title that is not empty.
HWND Program::ApplicationWindow() const {
  return TopLevelOf(process_.dwProcessId, nullptr,
                    [](HWND hwnd) { return IsWindowVisible(hwnd) && !GetWindow(hwnd, GW_OWNER) &&
                                           GetWindowTextLengthW(hwnd) > 0; });
}

// Looks only at windows of the program's first thread, and only at those whose direct owner is the
// form. The lambda has to convert to a callback pointer, so its state comes through the LPARAM.
HWND Program::OwnedForm() const {
  struct Search {
    HWND owner, found;
  } search{form_, nullptr};
  EnumThreadWindows(
      process_.dwThreadId,
      [](HWND hwnd, LPARAM lParam) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(lParam);
        wchar_t name[64] = {};
        GetClassNameW(hwnd, name, 64);
        if (GetWindow(hwnd, GW_OWNER) != s.owner || !IsWindowVisible(hwnd) || lstrcmpW(name, kFormClass) != 0)
          return TRUE;
        s.found = hwnd;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Enumerates on each call, since `form` may have opened after controls_ was filled. Throws for an
// unknown name.
HWND Program::ControlOf(HWND form, const std::string& name) const {
  std::map<std::string, HWND> controls;
  EnumChildWindows(form, CollectControl, reinterpret_cast<LPARAM>(&controls));
  const auto found = controls.find(name);
  if (found == controls.end()) throw std::runtime_error("no control " + name + " on that window");
  return found->second;
}

// LVM_GETITEMTEXTW writes into the caller's memory: here, a block in the program's own.
std::vector<std::vector<std::string>> Program::TableRows(HWND table) const {
  // Includes the terminator, so a longer cell is cut to 511 characters.
  constexpr int kCapacity = 512;
  struct Remote {
    LVITEMW item;
    wchar_t text[kCapacity];
  };
  std::vector<std::vector<std::string>> rows;
  // An address in the other process: it must not be dereferenced here. `remote->text` and
  // `&remote->item` below only compute addresses. The item is copied byte for byte, so both
  // programs need the same pointer size.
  auto* remote = static_cast<Remote*>(
      VirtualAllocEx(process_.hProcess, nullptr, sizeof(Remote), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
  if (!remote) return rows;
  const HWND header = reinterpret_cast<HWND>(SendMessageW(table, LVM_GETHEADER, 0, 0));
  const int columns = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
  const int count = static_cast<int>(SendMessageW(table, LVM_GETITEMCOUNT, 0, 0));
  for (int r = 0; r < count; ++r) {
    std::vector<std::string> row;
    for (int c = 0; c < columns; ++c) {
      LVITEMW item{};
      item.iSubItem = c;
      item.pszText = remote->text;
      item.cchTextMax = kCapacity;
      WriteProcessMemory(process_.hProcess, &remote->item, &item, sizeof item, nullptr);
      // The row goes in wParam, the column in the item. The result is the text's length without
      // terminator, which sets how much is read back.
      const auto length = SendMessageW(table, LVM_GETITEMTEXTW, static_cast<WPARAM>(r), reinterpret_cast<LPARAM>(&remote->item));
      std::wstring text(static_cast<std::size_t>(length), L'\0');
      ReadProcessMemory(process_.hProcess, remote->text, text.data(), text.size() * sizeof(wchar_t), nullptr);
      row.push_back(Utf8(text));
    }
    rows.push_back(std::move(row));
  }
  // MEM_RELEASE demands a size of 0 and frees the whole block.
  VirtualFreeEx(process_.hProcess, remote, 0, MEM_RELEASE);
  return rows;
}

int Program::SelectedRow(HWND table) const {
  // Starting from -1 includes row 0 in the search. The result is the first selected row, or -1
  // when none is selected.
  return static_cast<int>(SendMessageW(table, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

// #32768 is the system's window class for menus.
HWND Program::PopupMenu() const { return TopLevelOf(process_.dwProcessId, L"#32768", IsVisible); }

HWND Program::Control(const std::string& name) const {
  const auto found = controls_.find(name);
  if (found == controls_.end()) throw std::runtime_error("no control " + name);
  return found->second;
}

// Tries the form's named controls first, then treats a radio button as part of a named control
// whose screen rectangle encloses it. A button "single" inside a control "Mode" gives
// "Mode:single". The map is walked in name order, so of several enclosing controls the
// alphabetically first is taken.
std::string Program::NameOf(HWND control) const {
  for (const auto& [name, hwnd] : controls_)
    if (hwnd == control) return name;
  // A radio button belongs to its group, which lies beneath it.
  for (const auto& [name, hwnd] : controls_) {
    RECT group{}, button{};
    GetWindowRect(hwnd, &group);
    GetWindowRect(control, &button);
    wchar_t className[32] = {};
    GetClassNameW(control, className, 32);
    // The low four bits of a button's style hold its type; the other bits are flags and must be
    // masked off before comparing.
    if (lstrcmpiW(className, L"Button") == 0 && (GetWindowLongW(control, GWL_STYLE) & 0xF) == BS_AUTORADIOBUTTON &&
        button.left >= group.left && button.right <= group.right && button.top >= group.top &&
        button.bottom <= group.bottom && control != hwnd)
      return name + ":" + Text(control);
  }
  return {};
}

HWND Program::RadioItem(const std::string& group, const std::string& item) const {
  // Walks the form's direct children only. `item` must equal the button's whole text.
  for (HWND child = GetWindow(form_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (NameOf(child) == group + ":" + item) return child;
  return nullptr;
}

std::string Program::Text(HWND window) const {
  const LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
  // One more than the length, for the terminator WM_GETTEXT writes. It returns the count without
  // it, and the resize below cuts the string to that.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT copied = SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(copied));
  std::wstring lines;
  // Drops a carriage return only directly before a line feed: "a\r\nb" becomes "a\nb", while a
  // lone "\r" stays.
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n')) lines += text[i];
  return Utf8(lines);
}

HWND Program::Focus() const { return GuiThreadInfo(process_.dwThreadId).hwndFocus; }

bool Program::FormIsActive() const {
  // Both tests are needed: the active window is kept per thread, the foreground window for the
  // whole desktop, so the form can be active in its thread while another program is in front.
  return GuiThreadInfo(process_.dwThreadId).hwndActive == form_ && GetForegroundWindow() == form_;
}

void Program::Click(HWND control) {
  RECT r{};
  GetWindowRect(control, &r);
  // A radio button is clicked on its circle, at its left edge.
  wchar_t className[32] = {};
  GetClassNameW(control, className, 32);
  const bool radio = lstrcmpiW(className, L"Button") == 0 && (GetWindowLongW(control, GWL_STYLE) & 0xF) == BS_AUTORADIOBUTTON;
  // For a rectangle from 100 to 300, a radio button is clicked at x = 106, other controls at 200.
  MouseClick({radio ? r.left + 6 : (r.left + r.right) / 2, (r.top + r.bottom) / 2}, MOUSEEVENTF_LEFTDOWN,
             MOUSEEVENTF_LEFTUP);
  Settle();
}

void Program::RightClick(HWND control, POINT at) {
  // `at` is this method's own copy, turned in place into the screen coordinates MouseClick
  // expects.
  ClientToScreen(control, &at);
  MouseClick(at, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
  Settle();
}

// Modifiers go down before the key and come up after it in reverse order: Ctrl, Shift, key, then
// key, Shift, Ctrl released. All of it is one batch, so no modifier stays held for the next call.
void Program::Press(WORD key, bool control, bool shift) {
  std::vector<INPUT> inputs;
  if (control) inputs.push_back(Key(VK_CONTROL, false));
  if (shift) inputs.push_back(Key(VK_SHIFT, false));
  inputs.push_back(Key(key, false));
  inputs.push_back(Key(key, true));
  if (shift) inputs.push_back(Key(VK_SHIFT, true));
  if (control) inputs.push_back(Key(VK_CONTROL, true));
  Send(inputs);
  Settle();
}

// KEYEVENTF_UNICODE delivers the character itself, whatever the keyboard layout. Each UTF-16 unit
// gets its own press and release, so a character outside the basic plane is sent as two pairs.
void Program::Type(const std::wstring& text) {
  std::vector<INPUT> inputs;
  for (wchar_t c : text) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = c;
    input.ki.dwFlags = KEYEVENTF_UNICODE;
    inputs.push_back(input);
    input.ki.dwFlags |= KEYEVENTF_KEYUP;
    inputs.push_back(input);
  }
  Send(inputs);
  Settle();
}

void Program::TypeInto(const std::string& edit, const std::string& text) {
  const HWND hwnd = Control(edit);
  Click(hwnd);
  SendMessageW(hwnd, EM_SETSEL, 0, -1);  // as a drag over the whole text
  // Deleting separately matters when `text` is empty: Type then sends no keys, and the edit would
  // keep its old text.
  Press(VK_DELETE);
  Type(Wide(text));
}

HWND Program::MessageBox() const {
  // #32770 is the system's class for dialogs, so another visible dialog of the program would match
  // as well.
  return TopLevelOf(process_.dwProcessId, L"#32770", IsVisible);
}

HWND Program::ShownWindow(const wchar_t* className) const {
  return TopLevelOf(process_.dwProcessId, className, IsVisible);
}

std::string Program::MessageBoxText(HWND box) const {
  // The box's message is its static control 0xFFFF.
  return Text(GetDlgItem(box, 0xFFFF));
}

// Wine tells no other process when queued input has been handled: WaitForInputIdle's
// event stays set once the program has first waited for input, and a sent or posted
// message is taken before the input queued ahead of it. A paint is taken only once no
// sent, posted or input message is left for the thread (a modal loop, a message box's or
// a menu's, paints too). So a pixel of the form's background is marked for repainting
// after the input: when the mark is gone, the program has handled the input, and any box
// or menu it opened is up. A hidden or minimised form is not painted; then the only signal
// is a sent message's round trip, which shows the thread is back at its loop, not that it
// has taken the input yet: the tests wait for the effect they expect there.
void Program::Settle() const {
  if (IsWindowVisible(form_) && !IsIconic(form_)) {
    // One pixel is enough for a paint request. If the mark is still there when WaitFor gives up,
    // control falls through to the round trip below.
    RECT pixel{0, 0, 1, 1};
    InvalidateRect(form_, &pixel, FALSE);
    if (WaitFor([this] { return !GetUpdateRect(form_, nullptr, FALSE); })) return;
  }
  DWORD_PTR result = 0;
  // The limit of 20 seconds keeps a program that no longer answers from blocking the caller for
  // good.
  SendMessageTimeoutW(form_, WM_NULL, 0, 0, SMTO_NORMAL, 20000, &result);
}

std::string Program::InputState() const {
  const GUITHREADINFO info = GuiThreadInfo(process_.dwThreadId);
  // Gives "none" for no window, class and name for a control of the form, and class and quoted
  // text for others, such as #32770 "Quindle2" for a box with that caption.
  const auto describe = [this](HWND hwnd) {
    if (!hwnd) return std::string("none");
    wchar_t className[64] = {};
    GetClassNameW(hwnd, className, 64);
    const std::string name = NameOf(hwnd);
    return Utf8(className) + (name.empty() ? " \"" + Text(hwnd) + "\"" : " " + name);
  };
  POINT cursor{};
  GetCursorPos(&cursor);
  std::string state = "focus " + describe(info.hwndFocus) + ", active " + describe(info.hwndActive) +
                      ", capture " + describe(info.hwndCapture) + ", foreground " +
                      describe(GetForegroundWindow()) + ", under the mouse (" + std::to_string(cursor.x) + "," +
                      std::to_string(cursor.y) + ") " + describe(WindowFromPoint(cursor));
  if (info.flags & GUI_INMENUMODE) state += ", in a menu";
  if (info.flags & GUI_INMOVESIZE) state += ", moving";
  constexpr std::pair<int, const char*> kHeld[] = {
      {VK_CONTROL, "Ctrl"}, {VK_SHIFT, "Shift"}, {VK_MENU, "Alt"}, {VK_LBUTTON, "left button"}};
  for (const auto& [key, name] : kHeld)
    if (GetAsyncKeyState(key) < 0) state += std::string(", ") + name + " held";
  return state;
}

DWORD Program::Close() {
  // Posted, not sent, so this call does not hang in the program's handling of the message; the
  // wait below sets the limit instead.
  PostMessageW(form_, WM_CLOSE, 0, 0);
  WaitForSingleObject(process_.hProcess, 10000);
  // STILL_ACTIVE is also what the caller gets if the program has not ended within the 10 seconds.
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(process_.hProcess, &code);
  return code;
}

}  // namespace driver
