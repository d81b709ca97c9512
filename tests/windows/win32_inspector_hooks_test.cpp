// The Win32 backend's hooks for a second window (owned window, read-only text, table,
// picture, a memo's menu requests and the menu the layer hands down), called directly in the test's own
// process and driven through the system's input queue while the backend's message loop
// runs, as a program's would.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iterator>
#include <string>

#include "synthetic_input.h"
#include "ui/digit_groups.h"
#include "ui/win32/win32_native.h"  // the backend's records: its windows' handles

namespace ws = window_system;

namespace {

// The text's characters without the blanks and line ends a wrap may add or take.
std::wstring WithoutBreaks(const std::wstring& text) {
  std::wstring ink;
  for (const wchar_t c : text)
    if (c != L' ' && c != L'\r' && c != L'\n') ink += c;
  return ink;
}
std::wstring WithoutBreaks(const std::string& text) {
  return WithoutBreaks(std::wstring(text.begin(), text.end()));
}

// Runs the backend's message loop until `condition` holds, or `timeout` passes; the
// condition's value at the end.
bool RunUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
  static const std::function<bool()>* waited = nullptr;
  static std::chrono::steady_clock::time_point deadline;
  waited = &condition;
  deadline = std::chrono::steady_clock::now() + timeout;
  const UINT_PTR timer = SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR, DWORD) {
    if ((*waited)() || std::chrono::steady_clock::now() > deadline) ws::Quit(0);
  });
  ws::RunLoop();
  KillTimer(nullptr, timer);
  return condition();
}

void Press(WORD key, WORD modifier = 0) {
  if (modifier)
    Send({Key(modifier), Key(key), Key(key, true), Key(modifier, true)});
  else
    Send({Key(key), Key(key, true)});
}

void RightClick(POINT screen) {
  Send({Mouse(MOUSEEVENTF_MOVE, screen), Mouse(MOUSEEVENTF_RIGHTDOWN, screen), Mouse(MOUSEEVENTF_RIGHTUP, screen)});
}

// The shown popup menu of this thread (class #32768) and its items' texts.
std::vector<std::wstring> ShownMenuItems() {
  std::vector<std::wstring> items;
  const HWND window = FindWindowW(L"#32768", nullptr);
  if (!window || !IsWindowVisible(window)) return items;
  const auto menu = reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0));
  for (int i = 0; menu && i < GetMenuItemCount(menu); ++i) {
    wchar_t text[128] = {};
    GetMenuStringW(menu, static_cast<UINT>(i), text, 128, MF_BYPOSITION);
    items.emplace_back(text);
  }
  return items;
}

std::wstring WindowText(HWND hwnd) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

class Win32InspectorHooks : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "win32_inspector_hooks_test";
    static char* argv[] = {name, nullptr};
    ws::Start(argc, argv);
    ws::PresentApplication("Hooks");
  }
  static void TearDownTestSuite() { ws::Stop(); }

  void SetUp() override {
    main_ = ws::CreateFormWindow({});
    ws::PlaceWindow(*main_, 40, 40, 300, 200);
    ws::WindowEvents events;
    events.CloseAsked = ws::Guarded([this] { ++closed_; });
    events.KeyPressed = ws::GuardedKeys([this](const ws::KeyPress& key) {
      if (key.key != ws::Key::Escape) return false;
      ++escapes_;
      return true;
    });
    owned_ = ws::CreateFormWindow(std::move(events), main_.get());
    ws::PlaceWindow(*owned_, 120, 80, 400, 300);
  }

  ws::NativeWindowPtr main_, owned_;
  int closed_ = 0;   // the close box asked
  int escapes_ = 0;  // Escape reported to the owned window
};

}  // namespace

// Escape from a control, and the close box, are reported; hiding is the layer's to ask.
TEST_F(Win32InspectorHooks, OwnedWindowStaysAboveItsOwnerAndReportsEscapeAndItsCloseBox) {
  const HWND owner = main_->hwnd, owned = owned_->hwnd;
  ws::NativeControlPtr text = ws::CreateControl(*owned_, ws::ControlKind::Text, "Shown", {});
  ws::SetBounds(*text, {8, 8, 200, 40});
  ws::SetTabOrder(*owned_, {text.get()});
  EXPECT_EQ(GetWindow(owned, GW_OWNER), owner) << "owned by its form: above it, no taskbar button";
  EXPECT_FALSE(GetWindowLongW(owned, GWL_EXSTYLE) & WS_EX_APPWINDOW);
  EXPECT_FALSE(ws::IsWindowShown(*owned_));

  ws::ShowWindow(*main_);
  ws::ShowWindow(*owned_);
  EXPECT_TRUE(ws::IsWindowShown(*owned_));
  EXPECT_TRUE(RunUntil([&] { return GetActiveWindow() == owned && GetFocus() == text->hwnd; }));
  EXPECT_TRUE(ws::IsWindowActive(*owned_));

  Press(VK_ESCAPE);
  EXPECT_TRUE(RunUntil([&] { return escapes_ == 1; }));
  PostMessageW(owned, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(RunUntil([&] { return closed_ == 1; }));
  EXPECT_TRUE(ws::IsWindowShown(*owned_)) << "hidden only when the layer asks";

  ws::HideWindow(*owned_);
  EXPECT_FALSE(ws::IsWindowShown(*owned_));
  EXPECT_TRUE(IsWindow(owned)) << "hidden, not destroyed: shown again later";
  ws::ShowWindow(*owned_);
  EXPECT_TRUE(RunUntil([&] { return GetActiveWindow() == owned; })) << "shown again and active";
  text.reset();
  main_.reset();
  EXPECT_FALSE(IsWindow(owned)) << "destroyed with its owner";
}

TEST_F(Win32InspectorHooks, ReadOnlyTextKeepsLinesAndScrollsOnlyWhenLonger) {
  ws::NativeControlPtr text = ws::CreateControl(*owned_, ws::ControlKind::Text, "ExactValue", {});
  ws::SetBounds(*text, {8, 8, 200, 60});
  ws::SetText(*text, "first line\nsecond line");
  EXPECT_EQ(WindowText(text->hwnd), L"first line\r\nsecond line");
  EXPECT_EQ(ws::GetText(*text), "first line\nsecond line");
  const auto style = [&] { return GetWindowLongW(text->hwnd, GWL_STYLE); };
  EXPECT_TRUE(style() & ES_READONLY);
  EXPECT_TRUE(style() & ES_MULTILINE);
  EXPECT_TRUE(style() & WS_TABSTOP);
  EXPECT_FALSE(style() & ES_AUTOHSCROLL) << "wrapped";
  EXPECT_FALSE(style() & WS_VSCROLL) << "two lines fit: no scroll bar";
  ws::SetText(*text, "a line that wraps at two hundred pixels, more than once, into three rows\n2\n3\n4");
  EXPECT_TRUE(style() & WS_VSCROLL) << "longer than the control";
  ws::SetBounds(*text, {8, 8, 380, 200});
  EXPECT_FALSE(style() & WS_VSCROLL) << "fits again in a larger control";
}

// A text made taller shows every line it holds: its text rectangle follows the control's
// height (Wine kept the rectangle of a lower edit, which showed one line of two, no bar).
TEST_F(Win32InspectorHooks, ReadOnlyTextMadeTallerShowsAllItsLines) {
  ws::NativeControlPtr text = ws::CreateControl(*owned_, ws::ControlKind::Text, "Shown", {});
  const std::string shown = "2.13607 94562 4972E-5: Sum, single, pass 41";
  ws::SetBounds(*text, {8, 8, 274, 23});
  ws::SetGroupedText(*text, shown, shown, {});
  for (const int height : {36, 49, 36}) {
    ws::SetBounds(*text, {8, 8, 274, height});
    RECT format{};
    SendMessageW(text->hwnd, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    const auto rows = static_cast<int>(SendMessageW(text->hwnd, EM_GETLINECOUNT, 0, 0));
    const bool bar = GetWindowLongW(text->hwnd, GWL_STYLE) & WS_VSCROLL;
    EXPECT_TRUE(bar || format.bottom - format.top >= rows * ws::LineHeight(*text))
        << height << ": " << rows << " rows in " << format.bottom - format.top << " pixels, no scroll bar";
  }
}

// What a wrapped text displays, read back a row at a time (EM_GETLINE): every character of
// the text, in order, on rows no wider than the control, for texts as the inspector shows
// them (long numbers, digits grouped or not, and a row of bits with no space at all), at the
// inspector's widths.
TEST_F(Win32InspectorHooks, WrappedTextShowsEveryCharacter) {
  const std::string note =
      "Largest single contribution: -0.00012255498761642967372134038800705406069755554199218750, the term's "
      "rounding in pass 10 (marked)\nExact partial sum of these terms: 7.4851762326953459216253793526912318026"
      "65E-5...\nSum minus it: -5.349096776445628629863000276577716930266500000000000000000001E-13";
  const std::string origin =
      "e = e / 2 = 5.42101086242752217003726400434970855712890625E-20, exact.\nThen 1 + e = "
      "1.0000000000000000000542101086242752217003726400434970855712890625 exactly; in extended, not stored: "
      "1.0000000000000000001084202172485504434007452800869941711425781250, rounded up, a tie broken to even: "
      "greater than 1, the loop goes on.";
  const std::string bits = "0 011111111111111 1000000000000000000000000000000000000000000000000000000000000000";
  ws::NativeControlPtr text = ws::CreateControl(*owned_, ws::ControlKind::Text, "Origin", {});
  for (const int width : {274, 292, 200}) {
    for (const std::string& whole : {note, origin, bits}) {
      for (const bool grouped : {true, false}) {
        // Wine breaks no word longer than the line (Windows does, at the edge): the origin's
        // 66-digit fraction is checked as the inspector shows it, grouped.
        if (!grouped && whole == origin) continue;
        const GroupedText g = grouped ? GroupDigits(whole) : GroupedText{whole, {}};
        ws::SetBounds(*text, {8, 8, width, 120});
        ws::SetGroupedText(*text, whole, g.shown, g.inserted);
        EXPECT_EQ(ws::GetText(*text), whole);
        RECT client{};
        GetClientRect(text->hwnd, &client);
        HDC dc = GetDC(text->hwnd);
        const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(text->hwnd, WM_GETFONT, 0, 0)));
        std::wstring shownInk, displayedInk;
        for (const wchar_t c : WithoutBreaks(g.shown)) shownInk += c;
        const auto rows = static_cast<int>(SendMessageW(text->hwnd, EM_GETLINECOUNT, 0, 0));
        for (int row = 0; row < rows; ++row) {
          wchar_t line[1024] = {};
          line[0] = static_cast<wchar_t>(std::size(line) - 1);
          const auto length = static_cast<int>(SendMessageW(text->hwnd, EM_GETLINE, row, reinterpret_cast<LPARAM>(line)));
          const std::wstring shownRow(line, static_cast<std::size_t>(length));
          SIZE extent{};
          const std::wstring trimmed = shownRow.substr(0, shownRow.find_last_not_of(L' ') + 1);
          GetTextExtentPoint32W(dc, trimmed.c_str(), static_cast<int>(trimmed.size()), &extent);
          EXPECT_LE(extent.cx, client.right) << "row " << row << " of " << g.shown << " at " << width;
          displayedInk += WithoutBreaks(shownRow);
        }
        SelectObject(dc, old);
        ReleaseDC(text->hwnd, dc);
        EXPECT_EQ(displayedInk, shownInk) << g.shown << " at " << width;
      }
    }
  }
}

TEST_F(Win32InspectorHooks, TableSelectsOnlyForTheUser) {
  int selected = 0;
  ws::ControlEvents events;
  events.Selected = ws::Guarded([&] { ++selected; });
  ws::NativeControlPtr table = ws::CreateControl(*owned_, ws::ControlKind::Table, "Steps", std::move(events));
  ws::SetBounds(*table, {8, 8, 380, 200});
  ws::SetTabOrder(*owned_, {table.get()});
  ws::SetTable(*table, {"n", "Term", "Sum"}, {{"1", "1", "1"}, {"2", "-9.5", "-8.5"}, {"3", "45.125", "36.625"}});
  const HWND list = table->hwnd;
  ASSERT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 3);
  wchar_t cell[64] = {};
  LVITEMW item{};
  item.iSubItem = 2;
  item.pszText = cell;
  item.cchTextMax = 64;
  SendMessageW(list, LVM_GETITEMTEXTW, 1, reinterpret_cast<LPARAM>(&item));
  EXPECT_EQ(std::wstring(cell), L"-8.5");
  wchar_t title[64] = {};
  LVCOLUMNW column{};
  column.mask = LVCF_TEXT;
  column.pszText = title;
  column.cchTextMax = 64;
  SendMessageW(list, LVM_GETCOLUMNW, 1, reinterpret_cast<LPARAM>(&column));
  EXPECT_EQ(std::wstring(title), L"Term");
  EXPECT_TRUE(SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_FULLROWSELECT);
  EXPECT_EQ(ws::SelectedRow(*table), -1);

  ws::SelectRow(*table, 1);
  ws::ShowWindow(*main_);
  ws::ShowWindow(*owned_);
  EXPECT_TRUE(RunUntil([&] { return GetFocus() == list; }));
  EXPECT_EQ(ws::SelectedRow(*table), 1);
  EXPECT_EQ(selected, 0) << "the layer's own selection is no event";

  Press(VK_DOWN);
  EXPECT_TRUE(RunUntil([&] { return selected == 1; }));
  EXPECT_EQ(ws::SelectedRow(*table), 2);
  RunUntil([] { return false; }, std::chrono::milliseconds(100));
  EXPECT_EQ(selected, 1) << "one event for one move";

  ws::SelectRow(*table, -1);
  EXPECT_EQ(ws::SelectedRow(*table), -1);
  ws::SetTable(*table, {"n"}, {{"1"}});
  EXPECT_EQ(ws::SelectedRow(*table), -1);
  EXPECT_EQ(selected, 1);
}

TEST_F(Win32InspectorHooks, PicturePaintsTheDrawingAndNamesIt) {
  ws::NativeControlPtr picture = ws::CreateControl(*owned_, ws::ControlKind::Picture, "Plot", {});
  ws::SetBounds(*picture, {10, 10, 200, 100});
  ws::Drawing drawing;
  drawing.fills.push_back({{0, 0, 200, 100}, 0xFFFFFF});
  drawing.fills.push_back({{20, 20, 40, 30}, 0xFF0000});
  drawing.lines.push_back({{{0, 80}, {200, 80}}, 0x0000FF, 2, false});
  drawing.dots.push_back({{150, 40}, 4, 0x00FF00});
  drawing.texts.push_back({{100, 2}, "Sum", 0x000000, ws::TextAlign::Centre});
  drawing.description = "The partial sums against n";
  ws::SetDrawing(*picture, drawing);
  EXPECT_EQ(WindowText(picture->hwnd), L"The partial sums against n");
  EXPECT_TRUE(GetWindowLongW(picture->hwnd, GWL_STYLE) & WS_TABSTOP);
  ws::ShowWindow(*main_);
  ws::ShowWindow(*owned_);
  UpdateWindow(picture->hwnd);
  RunUntil([] { return false; }, std::chrono::milliseconds(200));

  HDC dc = GetDC(picture->hwnd);
  EXPECT_EQ(GetPixel(dc, 30, 30), RGB(255, 0, 0));   // inside the red fill (96 DPI)
  EXPECT_EQ(GetPixel(dc, 5, 50), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(dc, 100, 80), RGB(0, 0, 255));  // on the line
  EXPECT_EQ(GetPixel(dc, 150, 40), RGB(0, 255, 0));  // the dot's centre
  ReleaseDC(picture->hwnd, dc);
  EXPECT_EQ(ws::LineHeight(*picture), 13) << "MS Sans Serif 8 pt";
}

// A right click reports where it fell, in design pixels, and the control's own menu stays
// away; the menu handed down shows "&" as typed, shortcuts and greyed items, and tells the
// choice once it has closed. What the layer makes of keys is the contract's (tests/ui/contract).
TEST_F(Win32InspectorHooks, MenuRequestsAndTheMenuHandedDown) {
  int chosen = -2;
  std::vector<ws::MenuRequest> requests;
  ws::NativeControlPtr memo;
  ws::ControlEvents events;
  events.MenuRequested = ws::GuardedMenu([&](const ws::MenuRequest& request) {
    requests.push_back(request);
    ws::ShowMenu(*memo, {{"Copy & go", "", true}, {}, {"Undo", "Ctrl+Z", false}, {"Inspect", "Ctrl+I", true}},
                 request.at, request.fromKeyboard, ws::GuardedChoice([&](int index) { chosen = index; }));
  });
  memo = ws::CreateControl(*main_, ws::ControlKind::Memo, "Memo1", std::move(events));
  ws::SetBounds(*memo, {8, 8, 90, 180});
  ws::SetTabOrder(*main_, {memo.get()});
  ws::SetText(*memo, "1\n0.5\n0.25\n0.125");
  ws::TakeContextMenu(*memo, true);
  ws::ShowWindow(*main_);
  ASSERT_TRUE(RunUntil([&] { return GetFocus() == memo->hwnd; }));

  POINT at{20, 30};
  ClientToScreen(memo->hwnd, &at);
  std::vector<std::wstring> seen;
  RightClick(at);
  EXPECT_TRUE(RunUntil([&] {
    if (seen.empty() && !(seen = ShownMenuItems()).empty()) Press(VK_ESCAPE);
    return chosen == -1;
  }));
  EXPECT_EQ(seen, (std::vector<std::wstring>{L"Copy && go", L"", L"Undo\tCtrl+Z", L"Inspect\tCtrl+I"}));
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_FALSE(requests[0].fromKeyboard);
  EXPECT_EQ(requests[0].at, (ws::Point{20, 30})) << "at 96 DPI: design pixels are the memo's";

  ws::TakeContextMenu(*memo, false);
  seen.clear();
  RightClick(at);
  EXPECT_TRUE(RunUntil([&] {
    if (seen.empty() && !(seen = ShownMenuItems()).empty()) Press(VK_ESCAPE);
    return !seen.empty() && ShownMenuItems().empty();
  }));
  EXPECT_EQ(requests.size(), 1u) << "not taken: the edit's own menu";
}
