#include "radio_group.h"

#include <algorithm>

namespace {

// Each button spans its row of the group, and the whole row takes the click, not only the
// circle and the text as Qt's own radio buttons do.
class RowRadioButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  bool hitButton(const QPoint& position) const override { return rect().contains(position); }
};

}  // namespace

class TRadioItems : public TStrings {
 public:
  explicit TRadioItems(TRadioGroup& owner) : owner_(owner) {}

  int Count() const override { return static_cast<int>(owner_.group_.buttons().size()); }

  std::string operator[](int index) const override {
    const QRadioButton* button = owner_.Button(index);
    return button ? button->text().toStdString() : std::string();
  }

  void Add(const std::string& line) override {
    auto* button = new RowRadioButton(QString::fromStdString(line), owner_.box_);
    owner_.group_.addButton(button, Count());
    button->show();
    owner_.ArrangeButtons();
  }

  void Clear() override {
    for (QAbstractButton* button : owner_.group_.buttons()) {
      owner_.group_.removeButton(button);
      delete button;
    }
  }

 private:
  TRadioGroup& owner_;
};

TRadioGroup::TRadioGroup(QWidget* parent, const TControlProperties& properties)
    : TControl(new QGroupBox(parent), properties),
      box_(static_cast<QGroupBox*>(Widget())),
      items_(std::make_unique<TRadioItems>(*this)) {
  box_->setTitle(QString::fromStdString(properties.Text));
  for (const std::string& item : properties.More.Items) items_->Add(item);
  SetItemIndex(properties.More.ItemIndex);
}

TRadioGroup::~TRadioGroup() = default;

std::string TRadioGroup::Caption() const { return box_->title().toStdString(); }

int TRadioGroup::ItemIndex() const { return group_.checkedId(); }

void TRadioGroup::SetItemIndex(int index) {
  if (QRadioButton* button = Button(index)) {
    button->setChecked(true);
    return;
  }
  // An exclusive group refuses to clear its last checked button; lift that for a moment.
  group_.setExclusive(false);
  for (QAbstractButton* button : group_.buttons()) button->setChecked(false);
  group_.setExclusive(true);
}

QRadioButton* TRadioGroup::Button(int index) const {
  return static_cast<QRadioButton*>(group_.button(index));
}

std::vector<QWidget*> TRadioGroup::TabStops() const {
  std::vector<QWidget*> stops;
  for (int i = 0; i < items_->Count(); ++i) stops.push_back(Button(i));
  return stops;
}

// Rows of equal height between the caption and the bottom frame; each button fills its
// row (Qt centres the circle and text in it), so a click anywhere in the row selects it.
void TRadioGroup::ArrangeButtons() {
  const int count = items_->Count();
  if (count == 0) return;
  constexpr int kIndent = 8;       // from the frame's left edge to the button's circle
  constexpr int kBottomFrame = 4;  // the frame line and the gap above it
  const int captionHeight = box_->fontMetrics().height() + 2;
  const int rowHeight = std::max(1, (box_->height() - captionHeight - kBottomFrame) / count);
  for (int i = 0; i < count; ++i)
    Button(i)->setGeometry(kIndent, captionHeight + i * rowHeight, box_->width() - 2 * kIndent,
                           rowHeight);
}
