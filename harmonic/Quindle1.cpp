#include "fQuindle1.h"
#include "quindle1_inspector.h"

int main(int argc, char* argv[]) {
  Application->Initialize(argc, argv);
  Application->CreateForm(Form1);
  AttachInspector(*Form1);
  return Application->Run();
}
