#pragma once
// A form's stored description: its own properties and one row per control, in the order
// the controls are declared. A row reads like the designer's table:
//
//   // Name         Field                 Left Top  Width Height  Caption/text  OnClick                TabOrder
//   {"Button1",     &TForm1::Button1,      16,   8,  75,   25,    "Run",        &TForm1::Button1Click,  0},
//   {"RadioGroup1", &TForm1::RadioGroup1,   8,  40, 105,   89,    " Method",    nullptr,                1,
//    {.Items = {"single", "double", "extended"}, .ItemIndex = 0}},
//
// The control's class is that of its field; loading the form creates it, stores it in the
// field and binds the handler to the form.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "control.h"

template <class Form>
class TControlDescription {
 public:
  using Handler = void (Form::*)(TObject* Sender);

  template <class Control>
  TControlDescription(std::string name, Control* Form::*field, int left, int top, int width,
                      int height, std::string text, Handler onClick, int tabOrder,
                      TMoreProperties more = {})
      : properties_{std::move(name), left, top, width, height, std::move(text), tabOrder,
                    std::move(more)},
        onClick_(onClick),
        create_([field](Form& form, NativeWindow& window, const TControlProperties& properties) {
          auto control = std::make_unique<Control>(window, properties);
          form.*field = control.get();
          return std::unique_ptr<TControl>(std::move(control));
        }) {}

  Handler OnClick() const { return onClick_; }
  std::unique_ptr<TControl> Create(Form& form, NativeWindow& window) const {
    return create_(form, window, properties_);
  }

 private:
  TControlProperties properties_;
  Handler onClick_;
  std::function<std::unique_ptr<TControl>(Form&, NativeWindow&, const TControlProperties&)> create_;
};

template <class Form>
struct TFormDescription {
  std::string Caption;
  int Left = 0, Top = 0;       // screen position of the window
  int Width = 0, Height = 0;   // outer size on the platform the form was laid out on
  std::vector<TControlDescription<Form>> Controls;
};
