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
constexpr int kLeastRowsInView = 3;  // where the window cannot grow tall enough for the rest
// A table's row is a line of text and its padding; its title row, frame and a horizontal
// scroll bar (should the columns not fit) take about two rows more, on every platform.
constexpr int kRowPadding = 5;
constexpr int kTableExtra = 36;
constexpr int kLeastOriginLines = 4;
constexpr int kScrollBarWidth = 20;  // wider than any platform's
constexpr int kPlotHeight = 270;
constexpr int kRoundingHeight = 150;
constexpr int kLeastNoteLines = 4;
constexpr int kMostConditionLines = 6;
constexpr int kCuresRows = 5;
constexpr int kBandLabelWidth = 120;
// Digits enough to tell neighbouring values apart in most rows: the window grows, where
// there is room, until the steps show this many.
constexpr int kWantedDigits = 10;
}  // namespace

// Fields on the left under their labels' column, the pictures and the note on the right,
// the condition or the cures (where the run has them) and the steps across the bottom. Tab starts at Shown, so that the window opens on the number;
// the notice, empty when all is well, comes last. The fields' and the note's heights and
// the table's are set by ArrangeFields to what their texts and rows need; the window is
// narrow enough to open beside each program's window on a screen 1280 pixels wide.
const TFormDescription<TInspectorForm> TInspectorForm::Description = {
    .Caption = "Inspector",
    .Left = 0, .Top = 0, .Width = 664, .Height = 717,
    .Controls = {
        // Name              Field                 Left Top  Width Height  Caption        OnClick  TabOrder
        {"NoticeLabel",     &F::NoticeLabel,        8,  10,   62,  13,   "Notice",      nullptr, NoTabStop, {.FocusControl = "Notice"}},
        {"Notice",          &F::Notice,            74,   8,  274,  23,   "",            nullptr, 16},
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
        {"Rounding",        &F::Rounding,         356, 282,  292, 150,   "",            nullptr, 13},
        {"StepsNoteLabel",  &F::StepsNoteLabel,   356, 436,  120,  13,   "About the steps", nullptr, NoTabStop, {.FocusControl = "StepsNote"}},
        {"StepsNote",       &F::StepsNote,        356, 452,  292,  16,   "",            nullptr, 10},
        {"ConditionLabel",  &F::ConditionLabel,     8, 476,  120,  13,   "Condition",   nullptr, NoTabStop, {.FocusControl = "Condition"}},
        {"Condition",       &F::Condition,          8, 492,    0,   0,   "",            nullptr, 14},
        {"CuresLabel",      &F::CuresLabel,         8, 476,  120,  13,   "Cures",       nullptr, NoTabStop, {.FocusControl = "Cures"}},
        {"Cures",           &F::Cures,              8, 492,    0,   0,   "",            nullptr, 15},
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

// A table's row is a line of text and its padding, with its title row and frame.
int TableHeight(const TTable& table, int rows) {
  return rows * (window_system::LineHeight(table.Native()) + kRowPadding) + kTableExtra;
}

// The client height that gives the right column its pictures and the note its first lines,
// with the band and the steps under them.
int NeededHeight(int band, int rows, const TInspectorForm& form, int noteLines = kLeastNoteLines) {
  const int rightColumn = kMargin + kPlotHeight + kFieldGap + kRoundingHeight + kFieldGap + kLabelHeight + 3 +
                          form.StepsNote->HeightOfLines(noteLines);
  return rightColumn + kMargin + band + kLabelHeight + 3 + TableHeight(*form.Steps, rows) + kMargin;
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
  Condition->SetText(inspection.Condition);
  if (!SameTable(inspection.Cures, shownCures_)) {
    Cures->SetRows(inspection.Cures.columns, inspection.Cures.rows, inspection.Cures.marked);
    shownCures_ = inspection.Cures;
  }
  const int wantedHeight = std::min(NeededHeight(BandHeight(kMostConditionLines), kRowsInView, *this), tallestClient_);
  if (wantedHeight > ClientHeight() && !InOneColumn()) SetClientHeight(wantedHeight);
  ArrangeFields();
  Steps->Select(steps.selected);  // scrolled into view at the table's final size

  const TextMetrics metrics{[this](const std::string& text) { return Plot->TextWidth(text); },
                            Plot->LineHeight()};
  Plot->SetDrawing(DrawPlot(inspection.Picture, Plot->Width(), Plot->Height(), metrics));
  Rounding->SetDrawing(DrawPlot(inspection.Rounding, Rounding->Width(), Rounding->Height(), metrics));
}

void TInspectorForm::SetOnStepSelected(std::function<void(std::size_t)> handler) {
  Steps->SetOnRowSelected(std::move(handler));
}

bool TInspectorForm::InOneColumn() const {
  return screenClientWidth_ > 0 && screenClientWidth_ < Description.Width;
}

// On a screen narrower than the window as designed: every field as tall as its text, then
// the pictures, the note, the condition or the cures and the steps, each across the whole
// width, one under the other.
void TInspectorForm::ArrangeInOneColumn() {
  const int width = ClientWidth();
  const int fieldLeft = Notice->Left(), fieldWidth = width - kMargin - fieldLeft;
  int top = kMargin;
  const std::pair<TLabel*, TTextView*> fields[] = {
      {NoticeLabel, Notice}, {ShownLabel, Shown}, {FormatLabel, Format}, {ExactValueLabel, ExactValue},
      {BitsLabel, Bits},     {HexLabel, Hex},     {BelowLabel, Below},   {AboveLabel, Above},
      {SpacingLabel, Spacing}, {OriginLabel, Origin}};
  // The lines counted as if a scroll bar took its width: a count one short would bring the
  // bar, and the bar more lines.
  for (const auto& [label, field] : fields) {
    const int h = field->HeightOfLines(std::max(1, field->LinesAt(fieldWidth - kScrollBarWidth)));
    field->SetBounds(fieldLeft, top, fieldWidth, h);
    label->SetBounds(kMargin, top + kLabelDrop, label->Width(), kLabelHeight);
    top += h + kFieldGap;
  }
  const int across = width - 2 * kMargin;
  top += kMargin;
  Plot->SetBounds(kMargin, top, across, kPlotHeight);
  top += kPlotHeight + kFieldGap;
  Rounding->SetBounds(kMargin, top, across, kRoundingHeight);
  top += kRoundingHeight + kMargin;
  StepsNoteLabel->SetBounds(kMargin, top, StepsNoteLabel->Width(), kLabelHeight);
  top += kLabelHeight + 3;
  const int noteHeight = StepsNote->HeightOfLines(std::max(1, StepsNote->LinesAt(across - kScrollBarWidth)));
  StepsNote->SetBounds(kMargin, top, across, noteHeight);
  top += noteHeight;
  const int band = BandHeight(kMostConditionLines);
  ArrangeBand(top + band, band);
  top += band + kMargin;
  StepsLabel->SetBounds(kMargin, top, StepsLabel->Width(), kLabelHeight);
  top += kLabelHeight + 3;
  const int tableHeight = TableHeight(*Steps, kRowsInView);
  Steps->SetBounds(kMargin, top, across, tableHeight);
  SetClientHeight(top + tableHeight + kMargin);
}

// Each field as tall as its text, within a cap of lines (a longer text scrolls); the window
// grows to the screen's height for them, then the caps come down, the longest first, until
// Origin keeps room for its first lines. The table at the foot shows kRowsInView rows, fewer
// where the window is too short for the note.
void TInspectorForm::ArrangeFields() {
  if (InOneColumn()) return ArrangeInOneColumn();
  const int width = ClientWidth(), height = ClientHeight();
  int rowsInView = kRowsInView;
  while (rowsInView > kLeastRowsInView && NeededHeight(BandHeight(), rowsInView, *this) > height) --rowsInView;
  const int tableHeight = TableHeight(*Steps, rowsInView);
  const int tableTop = height - kMargin - tableHeight;
  Steps->SetBounds(kMargin, tableTop, width - 2 * kMargin, tableHeight);
  StepsLabel->SetBounds(kMargin, tableTop - kLabelHeight - 3, StepsLabel->Width(), kLabelHeight);
  const int bottom = ArrangeBand(tableTop - kLabelHeight - 3 - kMargin);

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

  // The pictures and the note take what the window's width leaves them.
  const int rightWidth = width - kMargin - Plot->Left();
  Plot->SetBounds(Plot->Left(), kMargin, rightWidth, kPlotHeight);
  const int roundingTop = kMargin + kPlotHeight + kFieldGap;
  Rounding->SetBounds(Plot->Left(), roundingTop, rightWidth, kRoundingHeight);
  const int noteLabelTop = roundingTop + kRoundingHeight + kFieldGap;
  StepsNoteLabel->SetBounds(Plot->Left(), noteLabelTop, StepsNoteLabel->Width(), kLabelHeight);
  const int noteTop = noteLabelTop + kLabelHeight + 3;
  StepsNote->SetBounds(StepsNote->Left(), noteTop, rightWidth, std::max(bottom - noteTop, StepsNote->HeightOfLines(1)));
}

int TInspectorForm::BandHeight(int conditionLines) const {
  const int width = ClientWidth() - 2 * kMargin;
  if (!shownCures_.columns.empty()) return kLabelHeight + 3 + TableHeight(*Cures, kCuresRows) + kMargin;
  if (Condition->Text().empty()) return 0;
  const int lines = std::clamp(Condition->LinesAt(width), 1, conditionLines);
  return kLabelHeight + 3 + Condition->HeightOfLines(lines) + kMargin;
}

// The condition's lines as many as the window's height leaves (a longer text scrolls), so
// that the note keeps two lines beside the pictures over the fewest rows of steps.
int TInspectorForm::BandHeight() const {
  int lines = kMostConditionLines;
  while (lines > 2 && NeededHeight(BandHeight(lines), kLeastRowsInView, *this, 2) > ClientHeight()) --lines;
  return BandHeight(lines);
}

// The band never reaches up into the pictures and the note's first two lines: where the
// window is too short for that, it is shorter (its text or table scrolls), and where not
// even a line is left, not shown.
int TInspectorForm::ArrangeBand(int bottom, std::optional<int> whole) {
  const int rightColumn = kMargin + kPlotHeight + kFieldGap + kRoundingHeight + kFieldGap + kLabelHeight + 3 +
                          StepsNote->HeightOfLines(2);
  const int least = kLabelHeight + 3 + std::min(Condition->HeightOfLines(1), TableHeight(*Cures, 1)) + kMargin;
  int band = whole ? *whole : std::min(BandHeight(), bottom - rightColumn);
  if (band < least) band = 0;
  const int width = ClientWidth() - 2 * kMargin;
  const int top = bottom - band + kMargin;  // the band's label, a margin under what is above it
  const bool cures = !shownCures_.columns.empty() && band > 0, condition = !cures && band > 0;
  const auto place = [&](TLabel* label, TControl* control, bool shown) {
    const int controlHeight = shown ? band - kLabelHeight - 3 - kMargin : 0;
    label->SetBounds(kMargin, top, shown ? kBandLabelWidth : 0, shown ? kLabelHeight : 0);
    control->SetBounds(kMargin, top + kLabelHeight + 3, shown ? width : 0, controlHeight);
  };
  place(CuresLabel, Cures, cures);
  place(ConditionLabel, Condition, condition);
  return bottom - band;
}
