/*
 * Describes the window as a table that ties each control to a member, and fills the two edits when
 * the button is clicked. The click runs the whole summation before it writes either text, so N and
 * Sum come from the same run.
 */
#include "fQuindle1.h"

#include "harmonic_stall.h"
#include "numeric/value_text.h"

TForm1* Form1;

const TFormDescription<TForm1> TForm1::Description = {
    .Caption = "Infinity",
    .Left = 201, .Top = 173, .Width = 231, .Height = 94,
    .Controls = {
        // Name      Field             Left Top  Width Height  Caption/text  OnClick                TabOrder
        {"Button1", &TForm1::Button1,    8,   8,  75,   25,    "Run Single", &TForm1::Button1Click,  0},
        {"Edit1",   &TForm1::Edit1,    128,   8,  81,   21,    "0",          nullptr,                1},
        {"Edit2",   &TForm1::Edit2,     56,  40, 153,   21,    "0",          nullptr,                2},
        {"Label1",  &TForm1::Label1,    96,  16,  20,   13,    "N = ",       nullptr,                NoTabStop,
         {.FocusControl = "Edit1"}},
        {"Label2",  &TForm1::Label2,     8,  48,  33,   13,    "Sum = ",     nullptr,                NoTabStop,
         {.FocusControl = "Edit2"}},
    }};

void TForm1::Button1Click(TObject* Sender) {
  (void)Sender;
  // N comes back as 2^21 + 1 = 2097153, one more than the passes made.
  const HarmonicResult result = SumHarmonicToStall();
  Edit1->SetText(ValueText(result.N, DecimalSeparator()));
  Edit2->SetText(ValueText(result.Sum, DecimalSeparator()));
}
