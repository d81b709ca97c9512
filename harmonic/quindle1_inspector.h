#pragma once
// Opens the inspector from the harmonic-series window: "Inspect" in the context menu of N
// or Sum, or Ctrl+I on it. A run named on the command line (Quindle1 --run --inspect=Sum)
// is made and inspected once the window is shown.
#include <vector>

#include "ui/run_arguments.h"

class TForm1;

extern const std::vector<RunOption> kQuindle1Options;

void AttachInspector(TForm1& form, const RunArguments& run = {});
