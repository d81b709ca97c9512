#include "inspector_form.h"

#include "plot_drawing.h"

namespace {
using F = TInspectorForm;
}  // namespace

// Fields on the left under their labels' column, the picture and the note on the right,
// the steps across the bottom. Tab starts at Shown, so that the window opens on the number;
// the notice, empty when all is well, comes last.
const TFormDescription<TInspectorForm> TInspectorForm::Description = {
    .Caption = "Inspector",
    .Left = 0, .Top = 0, .Width = 788, .Height = 667,
    .Controls = {
        // Name              Field                 Left Top  Width Height  Caption        OnClick  TabOrder
        {"NoticeLabel",     &F::NoticeLabel,        8,  10,   70,  13,   "Notice",      nullptr, NoTabStop, {.FocusControl = "Notice"}},
        {"Notice",          &F::Notice,            84,   8,  384,  30,   "",            nullptr, 12},
        {"ShownLabel",      &F::ShownLabel,         8,  44,   70,  13,   "Shown",       nullptr, NoTabStop, {.FocusControl = "Shown"}},
        {"Shown",           &F::Shown,             84,  42,  384,  36,   "",            nullptr, 0},
        {"FormatLabel",     &F::FormatLabel,        8,  84,   70,  13,   "Format",      nullptr, NoTabStop, {.FocusControl = "Format"}},
        {"Format",          &F::Format,            84,  82,  384,  22,   "",            nullptr, 1},
        {"ExactValueLabel", &F::ExactValueLabel,    8, 110,   70,  13,   "Exact value", nullptr, NoTabStop, {.FocusControl = "ExactValue"}},
        {"ExactValue",      &F::ExactValue,        84, 108,  384,  60,   "",            nullptr, 2},
        {"BitsLabel",       &F::BitsLabel,          8, 174,   70,  13,   "Bits",        nullptr, NoTabStop, {.FocusControl = "Bits"}},
        {"Bits",            &F::Bits,              84, 172,  384,  48,   "",            nullptr, 3},
        {"HexLabel",        &F::HexLabel,           8, 226,   70,  13,   "Hex",         nullptr, NoTabStop, {.FocusControl = "Hex"}},
        {"Hex",             &F::Hex,               84, 224,  384,  22,   "",            nullptr, 4},
        {"BelowLabel",      &F::BelowLabel,         8, 252,   70,  13,   "Below",       nullptr, NoTabStop, {.FocusControl = "Below"}},
        {"Below",           &F::Below,             84, 250,  384,  36,   "",            nullptr, 5},
        {"AboveLabel",      &F::AboveLabel,         8, 292,   70,  13,   "Above",       nullptr, NoTabStop, {.FocusControl = "Above"}},
        {"Above",           &F::Above,             84, 290,  384,  36,   "",            nullptr, 6},
        {"SpacingLabel",    &F::SpacingLabel,       8, 332,   70,  13,   "Spacing",     nullptr, NoTabStop, {.FocusControl = "Spacing"}},
        {"Spacing",         &F::Spacing,           84, 330,  384,  36,   "",            nullptr, 7},
        {"OriginLabel",     &F::OriginLabel,        8, 372,   70,  13,   "Origin",      nullptr, NoTabStop, {.FocusControl = "Origin"}},
        {"Origin",          &F::Origin,            84, 370,  384, 116,   "",            nullptr, 8},
        {"Plot",            &F::Plot,             480,   8,  292, 270,   "",            nullptr, 11},
        {"StepsNoteLabel",  &F::StepsNoteLabel,   480, 286,  120,  13,   "About the steps", nullptr, NoTabStop, {.FocusControl = "StepsNote"}},
        {"StepsNote",       &F::StepsNote,        480, 302,  292, 184,   "",            nullptr, 10},
        {"StepsLabel",      &F::StepsLabel,         8, 494,   70,  13,   "Steps",       nullptr, NoTabStop, {.FocusControl = "Steps"}},
        {"Steps",           &F::Steps,              8, 510,  764, 122,   "",            nullptr, 9},
    }};

namespace {

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

bool SameTable(const StepsTable& a, const StepsTable& b) {
  return a.columns == b.columns && a.rows == b.rows && a.marked == b.marked;
}

}  // namespace

void TInspectorForm::ShowInspection(const Inspection& inspection) {
  Notice->SetText(inspection.Notice);
  const bool fields = inspection.hasNumber;
  struct FieldText {
    TTextView* F::*view;
    const std::string& text;
  };
  const FieldText texts[] = {
      {&F::Shown, inspection.Shown}, {&F::Format, inspection.Format}, {&F::ExactValue, inspection.ExactValue},
      {&F::Bits, inspection.Bits},   {&F::Hex, inspection.Hex},       {&F::Below, inspection.Below},
      {&F::Above, inspection.Above}, {&F::Spacing, inspection.Spacing}, {&F::Origin, inspection.Origin},
  };
  for (const FieldText& field : texts) (this->*field.view)->SetText(fields ? field.text : std::string());

  const StepsTable& steps = inspection.Steps;
  if (!SameTable(steps, shownSteps_)) {
    Steps->SetRows(steps.columns, steps.rows, steps.marked);
    shownSteps_ = steps;
  }
  Steps->Select(steps.selected);
  StepsNote->SetText(Lines(steps.note));

  const TextMetrics metrics{[this](const std::string& text) { return Plot->TextWidth(text); },
                            Plot->LineHeight()};
  Plot->SetDrawing(DrawPlot(inspection.Picture, Plot->Width(), Plot->Height(), metrics));
}

void TInspectorForm::SetOnStepSelected(std::function<void(std::size_t)> handler) {
  Steps->SetOnRowSelected(std::move(handler));
}
