/*
 * Parses the arguments, returns early when they are answered with an exit code, and otherwise
 * creates Form1 before AttachInspector dereferences it.
 */
#include "fZelvar.h"
#include "zelvar_inspector.h"

int main(int argc, char* argv[]) {
  Application->Initialize(argc, argv);
  const RunArguments run = ParseRunArguments(Application->Arguments(), kZelvarOptions);
  if (const std::optional<int> exitCode = Application->Answer(run, kZelvarOptions)) return *exitCode;
  Application->CreateForm(Form1);
  AttachInspector(*Form1, run);
  return Application->Run();
}
