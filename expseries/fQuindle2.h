#pragma once
// The exponential-series window: type x and a tolerance, press "Run Single" or "Run Double",
// and compare the series sum with exp(x), and its inverse with exp(-x).
#include "ui/forms.h"

class TForm1 : public TForm {
 public:
  TButton* Button1;
  TEdit* EditN;
  TEdit* EditSum;
  TEdit* EditE;
  TEdit* EditX;
  TEdit* EditEps;
  TLabel* Label1;
  TLabel* Label2;
  TLabel* Label3;
  TLabel* Label4;
  TLabel* Label5;
  TLabel* Label6;
  TEdit* EditSumI;
  TLabel* Label7;
  TEdit* EditEI;
  TButton* Button2;

  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);

  static const TFormDescription<TForm1> Description;
};

extern TForm1* Form1;
