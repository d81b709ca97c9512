/*
 * Lets the command line answer first and exit; otherwise creates the form, attaches the inspector
 * to it and runs the application.
 */
#include "fQuindle2.h"
#include "quindle2_inspector.h"

int main(int argc, char* argv[]) {
  Application->Initialize(argc, argv);
  const RunArguments run = ParseRunArguments(Application->Arguments(), kQuindle2Options);
  if (const std::optional<int> exitCode = Application->Answer(run, kQuindle2Options)) return *exitCode;
  Application->CreateForm(Form1);
  AttachInspector(*Form1, run);
  return Application->Run();
}
