#pragma once
// A program's window with its inspector attached, on the headless backend: the user's side
// (the context menu, Ctrl+I, a row chosen, Escape) and the inspector's fields as shown.
#include <gtest/gtest.h>

#include <string>

#include "inspection_model.h"
#include "ui/forms.h"
#include "ui/headless/headless_access.h"

class InspectorWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "inspector_window_test";
    static char* argv[] = {name, nullptr};
    headless::SetLocaleDecimalPoint(".");
    Application->Initialize(argc, argv);
  }
  void TearDown() override { Application->Shutdown(); }

  // The inspector window the main form owns, or null before it was first opened.
  static NativeWindow* Inspector() {
    const auto& owned = headless::RecordOf(*Application->MainForm()).owned;
    return owned.empty() ? nullptr : owned.front();
  }
  static std::string Field(const std::string& name) {
    const NativeControl* control = headless::ControlNamed(*Inspector(), name);
    return control ? control->text : "(no control " + name + ")";
  }
  static NativeControl& Steps() { return *headless::ControlNamed(*Inspector(), "Steps"); }
  // A number's context menu: the edit entries of an editable field, then Copy link and Inspect.
  static std::vector<std::string> NumberMenu() {
    return {"Undo", "", "Cut", "Copy", "Paste", "", "Select All", "", "Copy link", "Inspect"};
  }

  // The fields a window shows against the models, whole.
  static void ExpectShownAsModelled(Extended value, NumberFormat format) {
    const ExpectedFields m = ModelFields(value, format);
    SCOPED_TRACE(Field("Shown"));
    EXPECT_EQ(Field("Format"), std::string(NameOf(format)));
    EXPECT_EQ(Field("ExactValue"), m.ExactValue);
    EXPECT_EQ(Field("Bits"), m.Bits);
    EXPECT_EQ(Field("Hex"), m.Hex);
    EXPECT_EQ(Field("Below"), m.Below);
    EXPECT_EQ(Field("Above"), m.Above);
  }
};
