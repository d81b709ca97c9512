#pragma once
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <memory>
#include <vector>

#include "control.h"
#include "strings.h"

// A framed group of radio buttons, one per item, stacked in equal rows; exactly one is
// selected once ItemIndex is set. Tab stops at the selected button, arrows move within.
class TRadioGroup : public TControl {
 public:
  TRadioGroup(QWidget* parent, const TControlProperties& properties);
  ~TRadioGroup() override;
  std::string Caption() const;
  TStrings* Items() const { return items_.get(); }
  // The selected item's index, -1 when none is.
  int ItemIndex() const;
  void SetItemIndex(int index);

  std::vector<QWidget*> TabStops() const override;
  QRadioButton* Button(int index) const;

 private:
  friend class TRadioItems;
  void ArrangeButtons();

  QGroupBox* box_;
  QButtonGroup group_;
  std::unique_ptr<TStrings> items_;
};
