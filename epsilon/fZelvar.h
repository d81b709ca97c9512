#pragma once
// The machine-epsilon window: pick a precision, press "Run", read the halved values.
#include "ui/forms.h"

class TForm1 : public TForm {
 public:
  TButton* Button1;
  TRadioGroup* RadioGroup1;
  TMemo* Memo1;

  void Button1Click(TObject* Sender);

  static const TFormDescription<TForm1> Description;
};

extern TForm1* Form1;
