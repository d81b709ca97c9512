#include "handler_call.h"

#include <optional>

#include "numeric/fp_exceptions.h"
#include "numeric/fp_setting.h"

namespace {
std::function<void(const std::string&)> errorReport;
}  // namespace

void SetErrorReport(std::function<void(const std::string& message)> report) {
  errorReport = std::move(report);
}

void CallHandler(const TNotifyEvent& handler, TObject* sender) {
  if (!handler) return;
  std::optional<std::string> failure;
  ApplyFloatingPointSetting();
  try {
    handler(sender);
  } catch (const EMathError& error) {
    ApplyFloatingPointSetting();
    failure = error.Message();
  } catch (const Exception& error) {
    failure = error.Message();
  } catch (const std::exception& error) {
    ApplyFloatingPointSetting();
    failure = error.what();
  } catch (...) {  // nothing may unwind through the window system's event loop
    ApplyFloatingPointSetting();
    failure = "Unknown error";
  }
  // Reported outside the catch blocks: a box may run a nested event loop.
  if (failure && errorReport) errorReport(*failure);
}
