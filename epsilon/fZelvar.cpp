/*
 * Lays out the window as a table of controls and fills the memo from a run: a click clears it,
 * reads the chosen precision and appends one line per value the halving emits.
 */
#include "fZelvar.h"

#include "halving.h"
#include "numeric/value_text.h"

TForm1* Form1;

const TFormDescription<TForm1> TForm1::Description = {
    .Caption = "Macine epsilon",  // sic: the title the users know
    .Left = 206, .Top = 107, .Width = 319, .Height = 306,
    .Controls = {
        // Name          Field                 Left Top  Width Height  Caption/text  OnClick                TabOrder
        {"Button1",     &TForm1::Button1,      16,   8,  75,   25,    "Run",        &TForm1::Button1Click,  0},
        {"RadioGroup1", &TForm1::RadioGroup1,   8,  40, 105,   89,    " Method",    nullptr,                1,
         {.Items = {"single", "double", "extended"}, .ItemIndex = 0}},
        {"Memo1",       &TForm1::Memo1,       126,   0, 185,  279,    "Memo1",      nullptr,                2,
         {.Align = alRight}},
    }};

void TForm1::Button1Click(TObject* Sender) {
  (void)Sender;
  Memo1->Lines()->Clear();
  const std::optional<EpsilonMethod> method = EpsilonMethodAt(RadioGroup1->ItemIndex());
  // An index outside 0 to 2 gives no method; the memo was cleared before this test, so it then
  // stays empty.
  if (!method) return;
  HalveToEpsilon(*method, [this](Extended value) {
    Memo1->Lines()->Add(ValueText(value, DecimalSeparator()));
  });
}
