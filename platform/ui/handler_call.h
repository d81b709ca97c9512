#pragma once
#include "object.h"

// Runs an event handler under the floating-point setting. An error that escapes it is
// caught here, before it could cross Qt's event loop, and shown by the application's error
// report; the loop then goes on. A floating-point error first restores the setting.
void CallHandler(const TNotifyEvent& handler, TObject* sender);
