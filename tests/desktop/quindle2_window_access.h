/*
 * Holds what the window test expects of Form1: announced names, Tab order and buttons to press.
 */
#pragma once
#include "fQuindle2.h"
#include "window_access.h"

/* Tab order is separate from the announced order; from Button2 the test expects Tab to wrap to
   Button1. */
inline const WindowAccess kWindowAccess = {
    .announced = {{"Button1", "", "Run Single"},
                  {"Button2", "", "Run Double"},
                  {"EditX", "Label1", "X = "},
                  {"EditEps", "Label2", "eps = "},
                  {"EditN", "Label3", "N = "},
                  {"EditSum", "Label4", "Sum"},
                  {"EditE", "Label5", "exp(x) ="},
                  {"EditSumI", "Label6", "1/Sum"},
                  {"EditEI", "Label7", "exp(-x)"}},
    .tabOrder = {"Button1", "EditN", "EditSum", "EditE", "EditX", "EditEps", "EditSumI",
                 "EditEI", "Button2"},
    .runButtons = {"Button1", "Button2"},
};
