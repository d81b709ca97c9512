#include "win32_minimised.h"

#include <vector>

namespace {

std::vector<HWND> hiddenWhileMinimised;  // in z-order, the topmost first

struct Hiding {
  HWND applicationWindow;
  std::vector<HWND>* hidden;
};

BOOL CALLBACK HideShownWindow(HWND hwnd, LPARAM lParam) {
  const auto& hiding = *reinterpret_cast<const Hiding*>(lParam);
  if (hwnd != hiding.applicationWindow && IsWindowVisible(hwnd)) hiding.hidden->push_back(hwnd);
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
    return false;
  }
  if (!hiddenWhileMinimised.empty()) {
    const std::vector<HWND> hidden = std::move(hiddenWhileMinimised);
    hiddenWhileMinimised.clear();
    for (auto it = hidden.rbegin(); it != hidden.rend(); ++it)
      if (IsWindow(*it)) ShowWindow(*it, SW_SHOWNA);
    return true;
  }
  return false;
}

}  // namespace win32
