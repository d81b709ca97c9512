// The application without a window system: its loop runs the work tests post to it.
#include <deque>
#include <optional>

#include "headless_access.h"

namespace {
std::deque<std::function<void()>> tasks;
std::optional<int> quitCode;
}  // namespace

namespace headless {
void Post(std::function<void()> task) { tasks.push_back(std::move(task)); }
}  // namespace headless

namespace window_system {

std::string Start(int& argc, char** argv) {
  quitCode.reset();
  return argc > 0 && argv[0] ? argv[0] : std::string();
}

void PresentApplication(const std::string&) {}

int RunLoop() {
  while (!quitCode && !tasks.empty()) {
    const std::function<void()> task = std::move(tasks.front());
    tasks.pop_front();
    task();
  }
  const int code = quitCode.value_or(-1);
  quitCode.reset();
  return code;
}

void Quit(int exitCode) { quitCode = exitCode; }

void Stop() {
  tasks.clear();
  quitCode.reset();
}

// A test reads what a program would have written as the box it shows.
bool HasConsole() { return false; }

}  // namespace window_system
