#pragma once
#include <functional>
#include <string>

// Where an escaped error goes: the application registers its error report here, so the
// layer below it needs to know nothing of the application.
void SetErrorReport(std::function<void(const std::string& message)> report);

// Runs `action` under the floating-point setting. Any error that escapes it is caught
// here, before it could cross the window system's event loop, and handed to the error
// report; the loop then goes on. Every error but the layer's own non-arithmetic
// exceptions (EConvertError and its kind) first restores the floating-point setting.
// Every callback a backend makes runs through here (window_system::Guarded).
void CallGuarded(const std::function<void()>& action) noexcept;
