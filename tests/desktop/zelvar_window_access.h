#pragma once
#include "fZelvar.h"
#include "window_access.h"

// The memo has no label: a screen reader announces it as a text field.
inline const WindowAccess kWindowAccess = {
    .announced = {{"Button1", "", "Run"}, {"RadioGroup1", "", " Method"}},
    .tabOrder = {"Button1", "RadioGroup1", "Memo1"},
    .runButtons = {"Button1"},
};
