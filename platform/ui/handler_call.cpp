#include "handler_call.h"

#include <optional>

#include "numeric/fp_exceptions.h"
#include "numeric/fp_setting.h"
#include "window_system.h"

namespace {
std::function<void(const std::string&)> errorReport;

// The error report's words for each floating-point event.
std::string MessageOf(const EMathError& error) {
  if (dynamic_cast<const EOverflow*>(&error)) return "Floating point overflow";
  if (dynamic_cast<const EZeroDivide*>(&error)) return "Floating point division by zero";
  return "Invalid floating point operation";
}

// Reported outside the catch blocks: a box may run a nested event loop. The report
// itself may fail (no memory for its text); then it is dropped, not thrown.
void Report(const std::string& message) noexcept {
  try {
    if (errorReport) errorReport(message);
  } catch (...) {
  }
}
}  // namespace

void SetErrorReport(std::function<void(const std::string& message)> report) {
  errorReport = std::move(report);
}

void CallGuarded(const std::function<void()>& action) noexcept {
  if (!action) return;
  std::optional<std::string> failure;
  ApplyFloatingPointSetting();
  try {
    action();
  } catch (const EMathError& error) {
    ApplyFloatingPointSetting();
    failure = MessageOf(error);
  } catch (const Exception& error) {
    failure = error.Message();
  } catch (const std::exception& error) {
    ApplyFloatingPointSetting();
    failure = error.what();
  } catch (...) {  // nothing may unwind through the window system's event loop
    ApplyFloatingPointSetting();
    failure = "Unknown error";
  }
  if (failure) Report(*failure);
}

namespace window_system {

Callback Guarded(std::function<void()> function) {
  if (!function) return Callback();
  return Callback([function = std::move(function)] { CallGuarded(function); });
}

}  // namespace window_system

namespace window_system {

KeyCallback GuardedKeys(std::function<bool(const KeyPress&)> function) {
  if (!function) return KeyCallback();
  return KeyCallback([function = std::move(function)](const KeyPress& key) {
    bool taken = false;
    CallGuarded([&] { taken = function(key); });
    return taken;
  });
}

MenuCallback GuardedMenu(std::function<void(const MenuRequest&)> function) {
  if (!function) return MenuCallback();
  return MenuCallback([function = std::move(function)](const MenuRequest& request) {
    CallGuarded([&] { function(request); });
  });
}

ChoiceCallback GuardedChoice(std::function<void(int)> function) {
  if (!function) return ChoiceCallback();
  return ChoiceCallback([function = std::move(function)](int index) { CallGuarded([&] { function(index); }); });
}

}  // namespace window_system
