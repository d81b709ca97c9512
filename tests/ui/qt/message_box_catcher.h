#pragma once
// Catches every QMessageBox as it is shown, records what it shows, optionally presses
// Ctrl+C on it, and presses its OK button through a queued call, so a handler that reports
// an error does not block a headless test.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QLabel>
#include <QScreen>
#include <QMessageBox>
#include <QTest>
#include <vector>

#include "numeric/fp_setting.h"

struct ShownBox {
  QString caption;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString text;       // the message, as read
  QString displayed;  // exactly what the box draws
  QFont font;         // the font it draws it in
  QRect frame;        // the box on the screen, frame included
  QRect screenArea;   // the available area of the box's screen
  QStringList buttons;
  Qt::WindowModality modality = Qt::NonModal;
  bool settingInForce = false;  // the floating-point setting, when the box appeared
  QString copied;               // the clipboard after Ctrl+C, when asked for
};

class MessageBoxCatcher : public QObject {
 public:
  explicit MessageBoxCatcher(bool pressCtrlC = false) : pressCtrlC_(pressCtrlC) {
    qApp->installEventFilter(this);
  }
  ~MessageBoxCatcher() override { qApp->removeEventFilter(this); }

  std::vector<ShownBox> boxes;

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box && event->type() == QEvent::Show) {
      ShownBox shown;
      shown.settingInForce = FloatingPointSettingInForce();
      boxes.push_back(shown);
      const std::size_t index = boxes.size() - 1;
      QMetaObject::invokeMethod(box, [this, box, index] { ReadAndClose(box, boxes[index]); },
                                Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void ReadAndClose(QMessageBox* box, ShownBox& shown) {
    shown.caption = box->windowTitle();
    shown.icon = box->icon();
    // The message as read: the isolates that set a quoted text apart are not part of it.
    shown.text = box->text().remove(QChar(0x2068)).remove(QChar(0x2069));
    shown.displayed = box->text();
    if (const auto* label = box->findChild<QLabel*>("qt_msgbox_label")) shown.font = label->font();
    shown.frame = box->frameGeometry();
    if (box->screen()) shown.screenArea = box->screen()->availableGeometry();
    shown.modality = box->windowModality();
    for (const QAbstractButton* button : box->buttons())
      shown.buttons << QString(button->text()).remove(u'&');
    if (pressCtrlC_) {
      QApplication::clipboard()->clear();
      QWidget* target = box->focusWidget() ? box->focusWidget() : box;
      QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
      shown.copied = QApplication::clipboard()->text();
    }
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
      ok->click();
    else
      box->reject();
  }

  bool pressCtrlC_;
};
