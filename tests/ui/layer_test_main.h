#pragma once
// main() for Qt Test executables that drive forms: the real application object starts Qt,
// as in the programs, and the test object stands in for the message loop.
#include <QTest>

#include "ui/application.h"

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
