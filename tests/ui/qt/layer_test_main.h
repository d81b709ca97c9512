#pragma once
// main() for Qt Test executables that drive forms: the real application object starts Qt,
// as in the programs, and the test object stands in for the message loop.
#include <QTest>

#include "ui/application.h"
#include "ui/qt/qt_access.h"

// Creates a form (the first one created is the main form), shows it and waits until its
// window is active: the state in which a user meets it.
template <class Form>
bool CreateAndShow(Form*& form) {
  Application->CreateForm(form);
  form->Show();
  return QTest::qWaitForWindowActive(WindowOf(*form));
}

#define LAYER_TEST_MAIN(TestClass)                  \
  int main(int argc, char* argv[]) {                \
    Application->Initialize(argc, argv);            \
    int failures;                                   \
    {                                               \
      TestClass test;                               \
      failures = QTest::qExec(&test, argc, argv);   \
    }                                               \
    Application->Shutdown();                        \
    return failures;                                \
  }
