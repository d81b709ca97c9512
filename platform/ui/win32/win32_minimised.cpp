#include "win32_minimised.h"

#include "win32_native.h"

#include <vector>

namespace {

std::vector<HWND> hiddenWhileMinimised;  // in z-order, the topmost first

struct Hiding {
  HWND applicationWindow;
  std::vector<HWND>* hidden;
};

// A form owned by a form goes with its owner as the layer has it (TForm): not here.
bool IsOwnedForm(HWND hwnd) { return win32::IsFormWindow(hwnd) && win32::IsFormWindow(GetWindow(hwnd, GW_OWNER)); }

BOOL CALLBACK HideShownWindow(HWND hwnd, LPARAM lParam) {
  const auto& hiding = *reinterpret_cast<const Hiding*>(lParam);
  if (hwnd != hiding.applicationWindow && IsWindowVisible(hwnd) && !IsOwnedForm(hwnd)) hiding.hidden->push_back(hwnd);
  return TRUE;
}

}  // namespace

namespace win32 {

bool FollowApplicationWindowSize(HWND applicationWindow, WPARAM sizeType) {
  if (sizeType == SIZE_MINIMIZED) {
    if (!hiddenWhileMinimised.empty()) return false;
    Hiding hiding{applicationWindow, &hiddenWhileMinimised};
    EnumThreadWindows(GetCurrentThreadId(), HideShownWindow, reinterpret_cast<LPARAM>(&hiding));
    // Each form keeps its focused control as it is deactivated (its WM_ACTIVATE).
    for (HWND hwnd : hiddenWhileMinimised) ShowWindow(hwnd, SW_HIDE);
    const std::vector<HWND> hidden = hiddenWhileMinimised;  // the layer's handlers run meanwhile
    for (HWND hwnd : hidden) TellForm(hwnd, true);
    return false;
  }
  if (!hiddenWhileMinimised.empty()) {
    const std::vector<HWND> hidden = std::move(hiddenWhileMinimised);
    hiddenWhileMinimised.clear();
    for (auto it = hidden.rbegin(); it != hidden.rend(); ++it)
      if (IsWindow(*it)) ShowWindow(*it, SW_SHOWNA);
    for (HWND hwnd : hidden)
      if (IsWindow(hwnd)) TellForm(hwnd, false);
    return true;
  }
  return false;
}

}  // namespace win32
