#pragma once
// The harmonic-series window: press "Run Single", read how far the counter got and the
// sum at which the series stalled.
#include "ui/forms.h"

class TForm1 : public TForm {
 public:
  TButton* Button1;
  TEdit* Edit1;
  TEdit* Edit2;
  TLabel* Label1;
  TLabel* Label2;

  void Button1Click(TObject* Sender);

  static const TFormDescription<TForm1> Description;
};

extern TForm1* Form1;
