// Radio groups on Win32: a group box with one auto radio button per item, siblings of the
// box on the form (so that the dialog keys reach them), lying inside its frame.
#include "win32_dpi.h"
#include "win32_font.h"
#include "win32_native.h"
#include "win32_text.h"

namespace {

// The buttons are the box's siblings: placed from the box's own design position on the
// form, then scaled, as every control is.
void PlaceButton(const NativeControl& group, std::size_t index) {
  const window_system::Bounds& box = group.design;
  const window_system::Bounds& item = group.itemDesign[index];
  const int dpi = win32::DpiOf(group.hwnd);
  SetWindowPos(group.radioButtons[index], nullptr, win32::Scaled(box.Left + item.Left, dpi),
               win32::Scaled(box.Top + item.Top, dpi), win32::Scaled(item.Width, dpi),
               win32::Scaled(item.Height, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

namespace win32 {

void PlaceItemsAgain(NativeControl& group) {
  for (std::size_t i = 0; i < group.radioButtons.size(); ++i) PlaceButton(group, i);
}

}  // namespace win32

namespace window_system {

// The first button starts the group and is its Tab stop; Tab lands on the checked one.
void SetItems(NativeControl& group, const std::vector<std::string>& items) {
  for (HWND button : group.radioButtons) DestroyWindow(button);
  group.radioButtons.clear();
  for (const std::string& item : items) {
    const DWORD style = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON |
                        (group.radioButtons.empty() ? WS_GROUP | WS_TABSTOP : 0);
    HWND button = CreateWindowExW(0, L"BUTTON", win32::Wide(item).c_str(), style, 0, 0, 0, 0,
                                  GetParent(group.hwnd), nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(button, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&group));
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(win32::FormFont(win32::DpiOf(button))), FALSE);
    // Just after the box and each other in the z-order, as in a dialog: one group.
    SetWindowPos(button, group.radioButtons.empty() ? group.hwnd : group.radioButtons.back(), 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    group.radioButtons.push_back(button);
  }
  group.itemDesign.assign(group.radioButtons.size(), Bounds{});
}

// The caption's text height (13) and the gap below it.
int CaptionHeight(const NativeControl&) { return 15; }

// Kept in the design's pixels, so that a DPI change or a move of the box places the
// button again.
void PlaceItem(NativeControl& group, int index, Bounds bounds) {
  if (index < 0 || static_cast<std::size_t>(index) >= group.radioButtons.size()) return;
  group.itemDesign[static_cast<std::size_t>(index)] = bounds;
  PlaceButton(group, static_cast<std::size_t>(index));
}

int CheckedItem(const NativeControl& group) {
  for (std::size_t i = 0; i < group.radioButtons.size(); ++i)
    if (SendMessageW(group.radioButtons[i], BM_GETCHECK, 0, 0) == BST_CHECKED) return static_cast<int>(i);
  return -1;
}

void CheckItem(NativeControl& group, int index) {
  for (std::size_t i = 0; i < group.radioButtons.size(); ++i)
    SendMessageW(group.radioButtons[i], BM_SETCHECK,
                 static_cast<int>(i) == index ? BST_CHECKED : BST_UNCHECKED, 0);
}

}  // namespace window_system
