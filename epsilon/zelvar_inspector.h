#pragma once
// Opens the inspector from the machine-epsilon window: "Inspect" in the listing's context
// menu, or Ctrl+I, inspects the line at the caret. A run named on the command line
// (Zelvar --run=double --inspect-line=53) is made and inspected once the window is shown.
#include <vector>

#include "ui/run_arguments.h"

class TForm1;

extern const std::vector<RunOption> kZelvarOptions;

void AttachInspector(TForm1& form, const RunArguments& run = {});
