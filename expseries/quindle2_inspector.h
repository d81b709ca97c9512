#pragma once
// Opens the inspector from the exponential-series window: "Inspect" in the context menu of
// any of the five results or the two inputs, or Ctrl+I on it. A run named on the command
// line (Quindle2 --x=-9.5 --run=single --inspect=Sum) is typed, made and inspected once the
// window is shown.
#include <vector>

#include "ui/run_arguments.h"

class TForm1;

extern const std::vector<RunOption> kQuindle2Options;

void AttachInspector(TForm1& form, const RunArguments& run = {});
