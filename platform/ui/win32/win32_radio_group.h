#pragma once
#include "win32_native.h"

// Places the group's radio buttons in rows of equal height inside its box.
void ArrangeRadioButtons(NativeControl& group);
