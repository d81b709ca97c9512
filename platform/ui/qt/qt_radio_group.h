#pragma once
#include "qt_native.h"

// Lays the group's buttons out in equal rows between its caption and its bottom frame.
void ArrangeRadioButtons(NativeControl& group);
