// Opening time of the inspector in each program: from Ctrl+I on a number until the
// inspector is shown and painted. Each time after a fresh click
// on the run button, so that every opening records the run anew (Quindle1's two million
// passes among them), as the first inspection after a run does; the median of each.
//   inspector_open_bench.exe [runs]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "program_driver.h"

namespace {

using driver::Program;

struct OpenCase {
  const char* program;
  const char* control;  // where Ctrl+I is pressed, after the run button
  std::function<void(Program&)> caret;  // puts the caret on the number, where needed
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

BOOL CALLBACK FindUnpainted(HWND child, LPARAM found) {
  if (!IsWindowVisible(child) || !GetUpdateRect(child, nullptr, FALSE)) return TRUE;
  *reinterpret_cast<bool*>(found) = true;
  return FALSE;
}

// Nothing of the window left to paint: neither it nor any of its controls has an update
// region (the system keeps them, so they are read from outside the program).
bool Painted(HWND window) {
  bool unpainted = GetUpdateRect(window, nullptr, FALSE);
  if (!unpainted) EnumChildWindows(window, FindUnpainted, reinterpret_cast<LPARAM>(&unpainted));
  return !unpainted;
}

// Milliseconds from the key until the inspector is shown, until the key's handler has
// returned, and until the inspector is painted, polled each millisecond; then Escape closes
// it again.
struct Opening {
  double shown, handled, painted;
};

Opening OpenTime(Program& program) {
  INPUT keys[4] = {};
  const WORD codes[4] = {VK_CONTROL, 'I', 'I', VK_CONTROL};
  for (int i = 0; i < 4; ++i) {
    keys[i].type = INPUT_KEYBOARD;
    keys[i].ki.wVk = codes[i];
    keys[i].ki.dwFlags = i >= 2 ? KEYEVENTF_KEYUP : 0;
  }
  const auto start = std::chrono::steady_clock::now();
  const auto deadline = start + std::chrono::seconds(30);
  SendInput(4, keys, sizeof(INPUT));
  HWND inspector = nullptr;
  while (!(inspector = program.OwnedForm()) && std::chrono::steady_clock::now() < deadline) Sleep(1);
  const auto since = [&] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  if (!inspector) return {-1, -1, -1};
  const double shown = since();
  // Answered once the key's handler has returned to the loop; painting comes after.
  DWORD_PTR result = 0;
  SendMessageTimeoutW(inspector, WM_NULL, 0, 0, SMTO_NORMAL, 30000, &result);
  const double handled = since();
  while (!Painted(inspector) && std::chrono::steady_clock::now() < deadline) Sleep(1);
  const Opening opening{shown, handled, since()};
  program.Press(VK_ESCAPE);
  driver::WaitFor([&] { return program.OwnedForm() == nullptr; });
  return opening;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 11;
  const OpenCase cases[] = {
      {"Zelvar", "Memo1",
       [](Program& program) {  // the last line of the single listing
         const HWND memo = program.Control("Memo1");
         const auto start = SendMessageW(memo, EM_LINEINDEX, 23, 0);
         SendMessageW(memo, EM_SETSEL, static_cast<WPARAM>(start), start);
       }},
      {"Quindle2", "EditSum", nullptr},
      {"Quindle1", "Edit2", nullptr},
      // The yardstick: the same controls in an owned window, made and filled in advance.
      {"bin\\windows_minimal_inspector", "Edit2", nullptr},
  };
  std::vector<double> medians;
  for (const OpenCase& c : cases) {
    Program program(c.program);
    std::vector<double> shown, handled, painted;
    for (int i = 0; i <= runs; ++i) {
      program.Click("Button1");
      program.Click(c.control);
      if (c.caret) c.caret(program);
      const Opening opening = OpenTime(program);
      if (i == 0) continue;  // unmeasured: the files in cache, the window made
      shown.push_back(opening.shown);
      handled.push_back(opening.handled);
      painted.push_back(opening.painted);
    }
    medians.push_back(Median(painted));
    const bool yardstick = &c == &cases[std::size(cases) - 1];
    std::printf("%s: %s painted %.1f ms after Ctrl+I (shown %.1f, key handled %.1f; medians of %d%s; "
                "painted min %.1f, max %.1f)\n",
                yardstick ? "Minimal Win32 program" : c.program,
                yardstick ? "its owned window with the inspector's controls" : "inspector", Median(painted),
                Median(shown), Median(handled), runs, yardstick ? "" : ", the run recorded each time",
                *std::min_element(painted.begin(), painted.end()), *std::max_element(painted.begin(), painted.end()));
    std::fflush(stdout);
  }
  std::printf("Against the minimal program:");
  for (std::size_t i = 0; i + 1 < medians.size(); ++i)
    std::printf(" %s %.2fx", cases[i].program, medians[i] / medians.back());
  std::printf("\n");
  return 0;
}
