#include "inspector_form.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "plot_drawing.h"

namespace {
using F = TInspectorForm;
constexpr int kMargin = 8;
constexpr int kFieldGap = 4;
constexpr int kLabelDrop = 3;  // a label's text level with its field's first line
constexpr int kLabelHeight = 13;
constexpr int kRowsInView = 8;
// A table's row is a line of text and its padding; its title row, frame and a horizontal
// scroll bar (should the columns not fit) take about two rows more, on every platform.
constexpr int kRowPadding = 5;
constexpr int kTableExtra = 36;
constexpr int kLeastOriginLines = 4;
// Digits enough to tell neighbouring values apart in most rows: the window grows, where
// there is room, until the steps show this many.
constexpr int kWantedDigits = 10;
}  // namespace

// Fields on the left under their labels' column, the picture and the note on the right,
// the steps across the bottom. Tab starts at Shown, so that the window opens on the number;
// the notice, empty when all is well, comes last. The fields' and the note's heights and
// the table's are set by ArrangeFields to what their texts and rows need; the window is
// narrow enough to open beside each program's window on a screen 1280 pixels wide.
const TFormDescription<TInspectorForm> TInspectorForm::Description = {
    .Caption = "Inspector",
    .Left = 0, .Top = 0, .Width = 664, .Height = 717,
    .Controls = {
        // Name              Field                 Left Top  Width Height  Caption        OnClick  TabOrder
        {"NoticeLabel",     &F::NoticeLabel,        8,  10,   62,  13,   "Notice",      nullptr, NoTabStop, {.FocusControl = "Notice"}},
        {"Notice",          &F::Notice,            74,   8,  274,  23,   "",            nullptr, 12},
        {"ShownLabel",      &F::ShownLabel,         8,  38,   62,  13,   "Shown",       nullptr, NoTabStop, {.FocusControl = "Shown"}},
        {"Shown",           &F::Shown,             74,  35,  274,  36,   "",            nullptr, 0},
        {"FormatLabel",     &F::FormatLabel,        8,  78,   62,  13,   "Format",      nullptr, NoTabStop, {.FocusControl = "Format"}},
        {"Format",          &F::Format,            74,  75,  274,  23,   "",            nullptr, 1},
        {"ExactValueLabel", &F::ExactValueLabel,    8, 105,   62,  13,   "Exact value", nullptr, NoTabStop, {.FocusControl = "ExactValue"}},
        {"ExactValue",      &F::ExactValue,        74, 102,  274,  49,   "",            nullptr, 2},
        {"BitsLabel",       &F::BitsLabel,          8, 158,   62,  13,   "Bits",        nullptr, NoTabStop, {.FocusControl = "Bits"}},
        {"Bits",            &F::Bits,              74, 155,  274,  36,   "",            nullptr, 3},
        {"HexLabel",        &F::HexLabel,           8, 198,   62,  13,   "Hex",         nullptr, NoTabStop, {.FocusControl = "Hex"}},
        {"Hex",             &F::Hex,               74, 195,  274,  23,   "",            nullptr, 4},
        {"BelowLabel",      &F::BelowLabel,         8, 225,   62,  13,   "Below",       nullptr, NoTabStop, {.FocusControl = "Below"}},
        {"Below",           &F::Below,             74, 222,  274,  36,   "",            nullptr, 5},
        {"AboveLabel",      &F::AboveLabel,         8, 265,   62,  13,   "Above",       nullptr, NoTabStop, {.FocusControl = "Above"}},
        {"Above",           &F::Above,             74, 262,  274,  36,   "",            nullptr, 6},
        {"SpacingLabel",    &F::SpacingLabel,       8, 305,   62,  13,   "Spacing",     nullptr, NoTabStop, {.FocusControl = "Spacing"}},
        {"Spacing",         &F::Spacing,           74, 302,  274,  36,   "",            nullptr, 7},
        {"OriginLabel",     &F::OriginLabel,        8, 345,   62,  13,   "Origin",      nullptr, NoTabStop, {.FocusControl = "Origin"}},
        {"Origin",          &F::Origin,            74, 342,  274, 126,   "",            nullptr, 8},
        {"Plot",            &F::Plot,             356,   8,  292, 270,   "",            nullptr, 11},
        {"StepsNoteLabel",  &F::StepsNoteLabel,   356, 286,  120,  13,   "About the steps", nullptr, NoTabStop, {.FocusControl = "StepsNote"}},
        {"StepsNote",       &F::StepsNote,        356, 302,  292, 166,   "",            nullptr, 10},
        {"StepsLabel",      &F::StepsLabel,         8, 476,   62,  13,   "Steps",       nullptr, NoTabStop, {.FocusControl = "Steps"}},
        {"Steps",           &F::Steps,              8, 492,  640, 190,   "",            nullptr, 9},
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
    const int wanted = std::min(Steps->WidthToShow(kWantedDigits) + 2 * kMargin, widestClient_);
    if (InOneColumn()) SetClientWidth(screenClientWidth_);
    else if (wanted > ClientWidth()) SetClientWidth(wanted);
  }
  StepsNote->SetText(Lines(steps.note));
  ArrangeFields();
  Steps->Select(steps.selected);  // scrolled into view at the table's final size

  const TextMetrics metrics{[this](const std::string& text) { return Plot->TextWidth(text); },
                            Plot->LineHeight()};
  Plot->SetDrawing(DrawPlot(inspection.Picture, Plot->Width(), Plot->Height(), metrics));
}

void TInspectorForm::SetOnStepSelected(std::function<void(std::size_t)> handler) {
  Steps->SetOnRowSelected(std::move(handler));
}

// Each field as tall as its text, within a cap of lines (a longer text scrolls); the window
// grows to the screen's height for them, then the caps come down, the longest first, until
// Origin keeps room for its first lines. The table at the foot shows at least kRowsInView rows.
bool TInspectorForm::InOneColumn() const {
  return screenClientWidth_ > 0 && screenClientWidth_ < Description.Width;
}

// On a screen narrower than the window as designed: every field as tall as its text, then
// the picture, the note and the steps, each across the whole width, one under the other.
void TInspectorForm::ArrangeInOneColumn() {
  const int width = ClientWidth();
  const int fieldLeft = Notice->Left(), fieldWidth = width - kMargin - fieldLeft;
  int top = kMargin;
  const std::pair<TLabel*, TTextView*> fields[] = {
      {NoticeLabel, Notice}, {ShownLabel, Shown}, {FormatLabel, Format}, {ExactValueLabel, ExactValue},
      {BitsLabel, Bits},     {HexLabel, Hex},     {BelowLabel, Below},   {AboveLabel, Above},
      {SpacingLabel, Spacing}, {OriginLabel, Origin}};
  for (const auto& [label, field] : fields) {
    const int h = field->HeightOfLines(std::max(1, field->LinesAt(fieldWidth)));
    field->SetBounds(fieldLeft, top, fieldWidth, h);
    label->SetBounds(kMargin, top + kLabelDrop, label->Width(), kLabelHeight);
    top += h + kFieldGap;
  }
  const int across = width - 2 * kMargin;
  Plot->SetBounds(kMargin, top + kMargin, across, Plot->Height());
  top = Plot->Top() + Plot->Height() + kMargin;
  StepsNoteLabel->SetBounds(kMargin, top, StepsNoteLabel->Width(), kLabelHeight);
  top += kLabelHeight + 3;
  const int noteHeight = StepsNote->HeightOfLines(std::max(1, StepsNote->LinesAt(across)));
  StepsNote->SetBounds(kMargin, top, across, noteHeight);
  top += noteHeight + kMargin;
  StepsLabel->SetBounds(kMargin, top, StepsLabel->Width(), kLabelHeight);
  top += kLabelHeight + 3;
  const int lineHeight = window_system::LineHeight(Steps->Native());
  const int tableHeight = kRowsInView * (lineHeight + kRowPadding) + kTableExtra;
  Steps->SetBounds(kMargin, top, across, tableHeight);
  SetClientHeight(top + tableHeight + kMargin);
}

void TInspectorForm::ArrangeFields() {
  if (InOneColumn()) return ArrangeInOneColumn();
  const int width = ClientWidth(), height = ClientHeight();
  const int lineHeight = window_system::LineHeight(Steps->Native());
  const int tableHeight = kRowsInView * (lineHeight + kRowPadding) + kTableExtra;
  const int tableTop = height - kMargin - tableHeight;
  Steps->SetBounds(kMargin, tableTop, width - 2 * kMargin, tableHeight);
  StepsLabel->SetBounds(kMargin, tableTop - kLabelHeight - 3, StepsLabel->Width(), kLabelHeight);
  const int bottom = tableTop - kLabelHeight - 3 - kMargin;

  struct Row {
    TLabel* label;
    TTextView* field;
    int cap;
  };
  // An extended number's exact neighbours take five lines, the gaps to them eight.
  std::vector<Row> rows = {{NoticeLabel, Notice, 3}, {ShownLabel, Shown, 2},      {FormatLabel, Format, 1},
                           {ExactValueLabel, ExactValue, 5}, {BitsLabel, Bits, 3}, {HexLabel, Hex, 1},
                           {BelowLabel, Below, 5},   {AboveLabel, Above, 5},      {SpacingLabel, Spacing, 8}};
  const int fieldLeft = Notice->Left(), fieldWidth = Notice->Width();
  std::vector<int> lines;
  for (const Row& row : rows) lines.push_back(std::clamp(row.field->LinesAt(fieldWidth), 1, row.cap));
  const auto used = [&] {
    int total = kMargin;
    for (std::size_t k = 0; k < rows.size(); ++k) total += rows[k].field->HeightOfLines(lines[k]) + kFieldGap;
    return total + Origin->HeightOfLines(kLeastOriginLines);
  };
  // Taller, where the screen has room, rather than a field that must be scrolled; the
  // window never shrinks, so that it does not jump from one number to the next.
  if (used() > bottom && height < tallestClient_) {
    SetClientHeight(std::min(tallestClient_, height + used() - bottom));
    if (ClientHeight() > height) return ArrangeFields();
  }
  while (used() > bottom) {
    auto longest = std::max_element(lines.begin(), lines.end());
    if (*longest <= 1) break;
    --*longest;
  }
  int top = kMargin;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const int h = rows[k].field->HeightOfLines(lines[k]);
    rows[k].field->SetBounds(fieldLeft, top, fieldWidth, h);
    rows[k].label->SetBounds(kMargin, top + kLabelDrop, rows[k].label->Width(), kLabelHeight);
    top += h + kFieldGap;
  }
  Origin->SetBounds(fieldLeft, top, fieldWidth, std::max(bottom - top, Origin->HeightOfLines(1)));
  OriginLabel->SetBounds(kMargin, top + kLabelDrop, OriginLabel->Width(), kLabelHeight);

  // The picture and the note take what the window's width leaves them.
  const int rightWidth = width - kMargin - Plot->Left();
  Plot->SetBounds(Plot->Left(), Plot->Top(), rightWidth, Plot->Height());
  const int noteTop = StepsNote->Top();
  StepsNote->SetBounds(StepsNote->Left(), noteTop, rightWidth, std::max(bottom - noteTop, StepsNote->HeightOfLines(1)));
}
