/*
 * Lists the names, Tab order and run button that the window test expects of Form1.
 */
#pragma once
#include "fQuindle1.h"
#include "window_access.h"

inline const WindowAccess kWindowAccess = {
    .announced = {{"Button1", "", "Run Single"},
                  {"Edit1", "Label1", "N = "},
                  {"Edit2", "Label2", "Sum = "}},
    .tabOrder = {"Button1", "Edit1", "Edit2"},
    .runButtons = {"Button1"},
};
