#include "handler_call.h"

#include <optional>
#include <string>

#include "application.h"
#include "numeric/fp_exceptions.h"
#include "numeric/fp_setting.h"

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
  } catch (...) {  // nothing may unwind through Qt's event loop
    ApplyFloatingPointSetting();
    failure = "Unknown error";
  }
  // Shown outside the catch blocks: the box runs a nested event loop.
  if (failure) Application->ShowException(*failure);
}
