// Puts a program's window into the state the README shows and prints the screen
// rectangle to take, for tools/windows_screenshots.sh:
//   windows_screenshot_poser.exe zelvar|quindle2|quindle2-error|quindle1|<program>-inspector
// prints "RECT <left> <top> <width> <height>", then keeps the window up for a few seconds.
#include <cstdio>
#include <string>
#include <thread>

#include "program_driver.h"

namespace {

void Print(RECT r) {
  std::printf("RECT %ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
  std::fflush(stdout);
}

RECT Union(HWND a, HWND b) {
  RECT ra{}, rb{}, both{};
  GetWindowRect(a, &ra);
  GetWindowRect(b, &rb);
  UnionRect(&both, &ra, &rb);
  return both;
}

}  // namespace

int main(int argc, char** argv) {
  // The screen's own pixels at any DPI, as the per-monitor aware programs have them.
  SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  const std::string pose = argc > 1 ? argv[1] : "";
  const std::string program = pose.starts_with("zelvar") ? "Zelvar" : pose.starts_with("quindle1") ? "Quindle1" : "Quindle2";
  // Where each program's inspector is opened: the number the README's examples name.
  const bool inspecting = pose.ends_with("-inspector");
  const char* inspected = program == "Zelvar" ? "Memo1" : program == "Quindle1" ? "Edit2" : "EditSum";
  driver::Program window(program);
  if (pose == "quindle2-error") {
    window.TypeInto("EditX", "abc");
    window.Click("Button1");
    HWND box = nullptr;
    driver::WaitFor([&] { return (box = window.MessageBox()) != nullptr; });
    if (!box) return 1;
    Print(Union(window.Form(), box));
  } else if (inspecting) {
    window.Click("Button1");
    window.Click(inspected);
    if (program == "Zelvar") window.Press(VK_END, true);  // the caret after the last line
    window.Press('I', true);
    HWND inspector = nullptr;
    driver::WaitFor([&] { return (inspector = window.OwnedForm()) != nullptr; });
    if (!inspector) return 1;
    window.Settle();
    RECT r{};
    GetWindowRect(inspector, &r);
    Print(r);
  } else {
    window.Click("Button1");
    RECT r{};
    GetWindowRect(window.Form(), &r);
    Print(r);
  }
  std::this_thread::sleep_for(std::chrono::seconds(3));
  if (HWND box = window.MessageBox()) PostMessageW(box, WM_COMMAND, IDOK, 0);
  return 0;
}
