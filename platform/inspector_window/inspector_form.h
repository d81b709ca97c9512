#pragma once
// The inspector: a window owned by a program's window that shows one Inspection, its
// fields as read-only texts, the run's steps as a table, its picture and the number's
// rounding, and where the run has them, its condition and its cures.
#include <cstddef>
#include <functional>
#include <optional>

#include "inspector/inspection.h"
#include "ui/forms.h"

class TInspectorForm : public TForm {
 public:
  explicit TInspectorForm(TForm& owner) : TForm(&owner) {}

  TLabel* NoticeLabel;
  TTextView* Notice;
  TLabel* ShownLabel;
  TTextView* Shown;
  TLabel* FormatLabel;
  TTextView* Format;
  TLabel* ExactValueLabel;
  TTextView* ExactValue;
  TLabel* BitsLabel;
  TTextView* Bits;
  TLabel* HexLabel;
  TTextView* Hex;
  TLabel* BelowLabel;
  TTextView* Below;
  TLabel* AboveLabel;
  TTextView* Above;
  TLabel* SpacingLabel;
  TTextView* Spacing;
  TLabel* OriginLabel;
  TTextView* Origin;
  TPicture* Plot;
  TPicture* Rounding;
  TLabel* ConditionLabel;
  TTextView* Condition;
  TLabel* CuresLabel;
  TTable* Cures;
  TLabel* StepsNoteLabel;
  TTextView* StepsNote;
  TLabel* StepsLabel;
  TTable* Steps;

  static const TFormDescription<TInspectorForm> Description;

  // Shows `inspection`; a table that is the one already shown is kept, only its selection moves.
  void ShowInspection(const Inspection& inspection);
  // The widest the client area may grow so that the steps show every column with their
  // numbers less cut (the room beside the owner); it never grows past it, nor shrinks.
  void SetWidestClient(int width) { widestClient_ = width; }
  // The screen's room for the client area: the tallest it may grow so that the fields show
  // their whole texts and the condition or the cures fit above the steps; narrower than
  // the window as designed (a phone), the window takes the screen's width and shows
  // everything in one column, to be scrolled.
  void SetScreenClient(int width, int height) {
    screenClientWidth_ = width;
    tallestClient_ = height;
  }
  // Runs when the user selects a row of Steps.
  void SetOnStepSelected(std::function<void(std::size_t)> handler);

 private:
  // The fields as tall as their texts, the table tall enough for its rows in view.
  void ArrangeFields();
  // The condition or the cures across the window above the steps, as tall as they need;
  // the one not shown, and both where the run has neither, take no room. Returns the
  // band's top.
  // `whole`: the band's height as it is to be, wherever that leaves the pictures.
  int ArrangeBand(int bottom, std::optional<int> whole = std::nullopt);
  void ArrangeInOneColumn();
  bool InOneColumn() const;
  int BandHeight() const;
  int BandHeight(int conditionLines) const;
  StepsTable shownSteps_, shownCures_;
  int widestClient_ = 0;
  int tallestClient_ = 0;
  int screenClientWidth_ = 0;
};
