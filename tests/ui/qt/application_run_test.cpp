// The application object's life: the title from the executable, the first form as main
// form, and the end of the loop (code 0) when the main form is closed.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include "ui/application.h"
#include "ui/application_title.h"
#include "ui/decimal_separator.h"
#include "ui/edit.h"
#include "ui/qt/qt_access.h"

class TRunForm : public TForm {
 public:
  TEdit* Edit1;
  static const TFormDescription<TRunForm> Description;
};

const TFormDescription<TRunForm> TRunForm::Description = {
    .Caption = "Run", .Left = 10, .Top = 10, .Width = 200, .Height = 100,
    .Controls = {
        // Name    Field             Left Top  Width Height  Caption/text  OnClick  TabOrder
        {"Edit1", &TRunForm::Edit1,   8,   8,  153,   21,    "Edit1",      nullptr, 0},
    }};

TEST(ApplicationRunTest, ClosingTheMainFormEndsTheLoopWithCodeZero) {
  static int argc = 1;
  static char name[] = "ui_application_run_test";
  static char* argv[] = {name, nullptr};
  Application->Initialize(argc, argv);
  EXPECT_EQ(Application->Title(), "ui_application_run_test");  // first character kept as it is
  EXPECT_EQ(Application->Title(),
            ApplicationTitle(QCoreApplication::applicationFilePath().toStdString()));

  TRunForm* mainForm = nullptr;
  TRunForm* otherForm = nullptr;
  Application->CreateForm(mainForm);
  Application->CreateForm(otherForm);
  EXPECT_EQ(Application->MainForm(), mainForm);
  EXPECT_EQ(mainForm->Edit1->Text(), "Edit1");

  bool mainFormShown = false;
  QTimer::singleShot(0, [&] {
    mainFormShown = WindowOf(*mainForm)->isVisible();
    otherForm->Show();  // another open window does not keep the program alive
    mainForm->Close();
  });
  EXPECT_EQ(Application->Run(), 0);
  EXPECT_TRUE(mainFormShown);
  EXPECT_EQ(Application->MainForm(), nullptr);
  EXPECT_EQ(QCoreApplication::instance(), nullptr);  // forms and Qt are gone
}
