// Saves a picture of one program's window after a run, for the README: creates the real
// form, works its controls as a user would, and grabs the window, the message box a step
// brought up, or the window a step opened over it (the inspector). Each step after the picture's path names a control: alone it is
// clicked; "Name:Keys" gives it the focus and types the key sequence; "Name=Text" replaces
// its text by typing (in a radio group, clicks the item of that caption).
//   zelvar_screenshot docs/screenshots/zelvar.png Button1 Memo1:Ctrl+End
//   quindle2_screenshot docs/screenshots/quindle2-error.png EditX=abc Button2
//   quindle2_screenshot docs/screenshots/quindle2-inspector.png Button1 EditSum:Ctrl+I
// Built once per program; FORM_HEADER names the program's form unit, INSPECTOR_HEADER the
// unit that opens its inspector.
#include <QKeySequence>
#include <QMessageBox>
#include <QPixmap>
#include <QRadioButton>
#include <QTest>
#include <cstdio>
#include <string>
#include <vector>

#include FORM_HEADER
#include INSPECTOR_HEADER
#include "ui/qt/qt_access.h"

namespace {

// A message box is modal: grabbed as it is shown, then closed through a queued call, so
// that the step that brought it up returns.
class MessageBoxGrabber : public QObject {
 public:
  MessageBoxGrabber() { qApp->installEventFilter(this); }
  ~MessageBoxGrabber() override { qApp->removeEventFilter(this); }

  QPixmap picture;  // of the last box shown

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box && event->type() == QEvent::Show)
      QMetaObject::invokeMethod(
          box, [this, box] { picture = box->grab(); box->accept(); }, Qt::QueuedConnection);
    return false;
  }
};

// Clicks a control, types keys into it, or replaces its text.
bool Work(const std::string& step) {
  const std::size_t end = step.find_first_of(":=");
  const std::string name = step.substr(0, end);
  TControl* control = Form1->FindControl(name);
  if (!control) {
    std::fprintf(stderr, "no control named %s\n", name.c_str());
    return false;
  }
  QWidget* widget = WidgetOf(*control);
  if (end == std::string::npos) {
    QTest::mouseClick(widget, Qt::LeftButton);
    return true;
  }
  const QString typed = QString::fromStdString(step.substr(end + 1));
  // In a radio group, "Name=Caption" clicks the item of that caption.
  for (QRadioButton* item : widget->findChildren<QRadioButton*>())
    if (step[end] == '=' && item->text().remove('&') == typed) {
      QTest::mouseClick(item, Qt::LeftButton);
      return true;
    }
  widget->setFocus();
  if (step[end] == ':') {
    QTest::keySequence(widget, QKeySequence(typed));
  } else {
    QTest::keySequence(widget, QKeySequence::SelectAll);
    QTest::keyClicks(widget, typed);
  }
  return true;
}

bool ShowWorkAndGrab(const std::vector<std::string>& steps, const QString& picture) {
  Application->CreateForm(Form1);
  AttachInspector(*Form1);
  Form1->Show();
  if (!QTest::qWaitForWindowExposed(WindowOf(*Form1))) return false;
  MessageBoxGrabber boxes;
  for (const std::string& step : steps)
    if (!Work(step)) return false;
  if (!boxes.picture.isNull()) return boxes.picture.save(picture);
  QWidget* window = WindowOf(*Form1);
  for (QWidget* owned : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (owned->isWindow() && owned->isVisible()) window = owned;
  if (!QTest::qWaitForWindowExposed(window)) return false;
  return window->grab().save(picture);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s picture.png [control | control:keys | control=text]...\n",
                 argv[0]);
    return 2;
  }
  const QString picture = QString::fromLocal8Bit(argv[1]);
  const std::vector<std::string> steps(argv + 2, argv + argc);

  Application->Initialize(argc, argv);
  const bool saved = ShowWorkAndGrab(steps, picture);
  Application->Shutdown();
  return saved ? 0 : 1;
}
