// Radio groups on Qt: a group box with one radio button per item.
#include "qt_radio_group.h"

#include <QGroupBox>
#include <QRadioButton>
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

// Rows of equal height between the caption and the bottom frame; each button fills its
// row (Qt centres the circle and text in it), so a click anywhere in the row selects it.
void ArrangeRadioButtons(NativeControl& group) {
  const QList<QAbstractButton*> buttons = group.radioButtons->buttons();
  if (buttons.isEmpty()) return;
  const QWidget* box = group.widget;
  constexpr int kIndent = 8;       // from the frame's left edge to the button's circle
  constexpr int kBottomFrame = 4;  // the frame line and the gap above it
  const int count = static_cast<int>(buttons.size());
  const int captionHeight = box->fontMetrics().height() + 2;
  const int rowHeight = std::max(1, (box->height() - captionHeight - kBottomFrame) / count);
  for (int i = 0; i < count; ++i)
    group.radioButtons->button(i)->setGeometry(kIndent, captionHeight + i * rowHeight,
                                               box->width() - 2 * kIndent, rowHeight);
}

namespace window_system {

void SetItems(NativeControl& group, const std::vector<std::string>& items) {
  for (QAbstractButton* button : group.radioButtons->buttons()) {
    group.radioButtons->removeButton(button);
    delete button;
  }
  auto* box = static_cast<QGroupBox*>(group.widget.data());
  for (const std::string& item : items) {
    auto* button = new RowRadioButton(QString::fromStdString(item), box);
    group.radioButtons->addButton(button, group.radioButtons->buttons().size());
    button->show();
  }
  ArrangeRadioButtons(group);
}

int CheckedItem(const NativeControl& group) { return group.radioButtons->checkedId(); }

void CheckItem(NativeControl& group, int index) {
  if (QAbstractButton* button = group.radioButtons->button(index)) {
    button->setChecked(true);
    return;
  }
  // An exclusive group refuses to clear its last checked button; lift that for a moment.
  group.radioButtons->setExclusive(false);
  for (QAbstractButton* button : group.radioButtons->buttons()) button->setChecked(false);
  group.radioButtons->setExclusive(true);
}

}  // namespace window_system
