/*
 * Parses the arguments first, so that a run answered from them returns its exit code before the
 * form is created.
 */
#include "fQuindle1.h"
#include "quindle1_inspector.h"

int main(int argc, char* argv[]) {
  Application->Initialize(argc, argv);
  const RunArguments run = ParseRunArguments(Application->Arguments(), kQuindle1Options);
  if (const std::optional<int> exitCode = Application->Answer(run, kQuindle1Options)) return *exitCode;
  Application->CreateForm(Form1);
  AttachInspector(*Form1, run);
  return Application->Run();
}
