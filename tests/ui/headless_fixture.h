#pragma once
// The application object started on the headless backend for one test and shut down after
// it, with a form of every kind of control.
#include <gtest/gtest.h>

#include <functional>

#include "ui/forms.h"
#include "ui/headless/headless_access.h"

class TLayerForm : public TForm {
 public:
  TLabel* Label1;
  TEdit* Edit1;
  TRadioGroup* RadioGroup1;
  TMemo* Memo1;
  TMemo* Memo2;
  TButton* Button1;
  TButton* Button2;

  void Button1Click(TObject* Sender) { Action(*this, Sender); }
  void Button2Click(TObject*) { Edit1->SetText("working"); }

  static const TFormDescription<TLayerForm> Description;
  // What Button1 does: set by each test.
  static inline std::function<void(TLayerForm&, TObject*)> Action;
};

class HeadlessLayerTest : public testing::Test {
 protected:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "ui_headless_test";
    static char* argv[] = {name, nullptr};
    headless::ShownBoxes().clear();
    Application->Initialize(argc, argv);
  }
  void TearDown() override {
    Application->Shutdown();
    headless::SetWorkArea({0, 0, 1280, 1024});
    headless::SetLocaleDecimalPoint(".");
    headless::SetBoxDisturbsSetting(false);
    TLayerForm::Action = nullptr;
  }

  TLayerForm* CreateLayerForm() {
    TLayerForm* form = nullptr;
    Application->CreateForm(form);
    return form;
  }
};
