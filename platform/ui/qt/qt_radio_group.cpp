// Radio groups on Qt: a group box with one radio button per item.
#include "qt_native.h"

#include <QGroupBox>
#include <QRadioButton>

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
}

// The caption's line and a gap of two pixels below it.
int CaptionHeight(const NativeControl& group) { return group.widget->fontMetrics().height() + 2; }

// Qt centres the circle and text in the button, which fills its row.
void PlaceItem(NativeControl& group, int index, Bounds bounds) {
  if (QAbstractButton* button = group.radioButtons->button(index))
    button->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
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
