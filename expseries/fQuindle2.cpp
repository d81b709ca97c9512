#include "fQuindle2.h"

#include "exp_series.h"
#include "numeric/fp_exceptions.h"
#include "numeric/number_reading.h"
#include "numeric/precision.h"
#include "numeric/value_text.h"

TForm1* Form1;

const TFormDescription<TForm1> TForm1::Description = {
    .Caption = "Exp",
    .Left = 201, .Top = 173, .Width = 522, .Height = 148,
    .Controls = {
        // Name       Field               Left Top  Width Height  Caption/text  OnClick                TabOrder
        {"Button1",  &TForm1::Button1,      8,  16,  75,   25,    "Run Single", &TForm1::Button1Click,  0},
        {"EditN",    &TForm1::EditN,      136,  40, 153,   21,    "EditN",      nullptr,                1},
        {"EditSum",  &TForm1::EditSum,    136,  64, 153,   21,    "EditSum",    nullptr,                2},
        {"EditE",    &TForm1::EditE,      344,  64, 153,   21,    "EditE",      nullptr,                3},
        {"EditX",    &TForm1::EditX,      136,   8, 153,   21,    "-9.5",       nullptr,                4},
        {"EditEps",  &TForm1::EditEps,    336,   8, 153,   21,    "1.0e-9",     nullptr,                5},
        {"Label1",   &TForm1::Label1,      96,  16,  19,   13,    "X = ",       nullptr,                NoTabStop,
         {.FocusControl = "EditX"}},
        {"Label2",   &TForm1::Label2,     296,  16,  29,   13,    "eps = ",     nullptr,                NoTabStop,
         {.FocusControl = "EditEps"}},
        {"Label3",   &TForm1::Label3,      96,  48,  20,   13,    "N = ",       nullptr,                NoTabStop,
         {.FocusControl = "EditN"}},
        {"Label4",   &TForm1::Label4,      96,  72,  21,   13,    "Sum",        nullptr,                NoTabStop,
         {.FocusControl = "EditSum"}},
        {"Label5",   &TForm1::Label5,     296,  72,  37,   13,    "exp(x) =",   nullptr,                NoTabStop,
         {.FocusControl = "EditE"}},
        {"Label6",   &TForm1::Label6,      96,  96,  32,   13,    "1/Sum",      nullptr,                NoTabStop,
         {.FocusControl = "EditSumI"}},
        {"EditSumI", &TForm1::EditSumI,   136,  88, 153,   21,    "EditSumI",   nullptr,                6},
        {"Label7",   &TForm1::Label7,     296,  96,  31,   13,    "exp(-x)",    nullptr,                NoTabStop,
         {.FocusControl = "EditEI"}},
        {"EditEI",   &TForm1::EditEI,     344,  88, 153,   21,    "EditEI",     nullptr,                7},
        {"Button2",  &TForm1::Button2,      8,  48,  75,   25,    "Run Double", &TForm1::Button2Click,  8},
    }};

namespace {

// The result edits in the order they are set. Each result is formed only when its turn
// comes, so a zero Sum fails at 1/Sum with N, Sum and exp(x) already shown.
struct ResultField {
  TEdit* TForm1::*edit;
  Extended (ExpSeriesResult::*value)() const;
};
constexpr ResultField kResultFields[] = {
    {&TForm1::EditN, &ExpSeriesResult::N},       {&TForm1::EditSum, &ExpSeriesResult::Sum},
    {&TForm1::EditE, &ExpSeriesResult::E},       {&TForm1::EditSumI, &ExpSeriesResult::SumI},
    {&TForm1::EditEI, &ExpSeriesResult::EI},
};

// The error report's message for a text that number reading refuses, quoting it whole.
std::string NotAValidFloatingPointValue(const std::string& text) {
  return "'" + text + "' is not a valid floating point value";
}

// Number reading, then the rounding of the assignment: EConvertError when the text is not
// a number extended holds, EOverflow when its value does not fit P.
template <StoredPrecision P>
P ReadInto(const TEdit& edit) {
  const std::string text = edit.Text();
  const NumberReading reading = ReadNumber(text, DecimalSeparator());
  if (reading.status != ReadingStatus::kRead) throw EConvertError(NotAValidFloatingPointValue(text));
  return Store<P>(reading.value);
}

// Both buttons: errors are left to escape to the application's error report.
template <StoredPrecision P>
void RunSeriesAndShow(TForm1& form) {
  const P x = ReadInto<P>(*form.EditX);
  const P eps = ReadInto<P>(*form.EditEps);
  const ExpSeriesResult result = SumExpSeries<P>(x, eps);
  const char32_t separator = DecimalSeparator();
  for (const ResultField& field : kResultFields)
    (form.*field.edit)->SetText(ValueText((result.*field.value)(), separator));
}

}  // namespace

void TForm1::Button1Click(TObject* Sender) {
  (void)Sender;
  RunSeriesAndShow<Single>(*this);
}

void TForm1::Button2Click(TObject* Sender) {
  (void)Sender;
  RunSeriesAndShow<Double>(*this);
}
