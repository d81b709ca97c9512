// The application object's life on the headless backend, and the regional settings'
// decimal separator as a running program takes it.
#include "headless_fixture.h"

// The title from the executable, the first form as main form, and the end of the loop
// (code 0) when the user closes the main form, whatever other window is open.
TEST_F(HeadlessLayerTest, ClosingTheMainFormEndsTheLoopWithCodeZero) {
  EXPECT_EQ(Application->Title(), "ui_headless_test");  // first character kept as it is
  TLayerForm* mainForm = CreateLayerForm();
  TLayerForm* otherForm = CreateLayerForm();
  EXPECT_EQ(Application->MainForm(), mainForm);
  EXPECT_EQ(mainForm->Edit1->Text(), "Edit1");
  bool mainFormShown = false;
  headless::Post([&] {
    mainFormShown = headless::RecordOf(*mainForm).visible;
    otherForm->Show();
    headless::CloseByUser(*otherForm);  // closing another window does not end the program
  });
  headless::Post([&] { headless::CloseByUser(*mainForm); });
  headless::Post([] { ADD_FAILURE() << "the loop went on after the main form closed"; });
  EXPECT_EQ(Application->Run(), 0);
  EXPECT_TRUE(mainFormShown);
  EXPECT_EQ(Application->MainForm(), nullptr);
}

// Read when first needed, then kept until the system announces a change: the next
// reading (the next run) takes the new separator.
TEST_F(HeadlessLayerTest, SeparatorChangeIsTakenAfterItsAnnouncement) {
  EXPECT_EQ(DecimalSeparator(), U'.');
  headless::SetLocaleDecimalPoint(",");
  EXPECT_EQ(DecimalSeparator(), U'.');  // not announced yet
  headless::AnnounceLocaleChange();
  EXPECT_EQ(DecimalSeparator(), U',');
  headless::SetLocaleDecimalPoint("\u066B");
  headless::AnnounceLocaleChange();
  EXPECT_EQ(DecimalSeparator(), U'\u066B');
  headless::SetLocaleDecimalPoint(",.");  // more than one character: the full stop
  headless::AnnounceLocaleChange();
  EXPECT_EQ(DecimalSeparator(), U'.');
}
