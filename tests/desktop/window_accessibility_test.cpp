// A program's window as a keyboard and screen-reader user meets it: each control announced
// by its caption or by the label beside it, Tab through every control in the designed
// order, nothing cut off at the screen's scale. Built once per program, with that program's
// table (WINDOW_ACCESS names its header), and run at scale 1 and with QT_SCALE_FACTOR=2.
#include <QLabel>
#include <QScreen>
#include <algorithm>
#include <QTest>

#include WINDOW_ACCESS
#include "layer_test_main.h"
#include "ui/qt/qt_access.h"

class WindowAccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(CreateAndShow(Form1));
  }

  void eachControlIsAnnounced_data() {
    QTest::addColumn<WindowAccess::Announced>("row");
    for (const auto& row : kWindowAccess.announced) QTest::newRow(row.control.c_str()) << row;
  }

  void eachControlIsAnnounced() {
    QFETCH(WindowAccess::Announced, row);
    TControl* control = Form1->FindControl(row.control);
    QVERIFY(control);
    if (!row.label.empty()) {
      auto* label = dynamic_cast<TLabel*>(Form1->FindControl(row.label));
      QVERIFY(label);
      QCOMPARE(label->FocusControl(), control);
      QCOMPARE(static_cast<QLabel*>(WidgetOf(*label))->buddy(), WidgetOf(*control));
    }
    QCOMPARE(AccessibleName(*control), row.announced);
  }

  // Round the whole chain, back to the first control.
  void tabVisitsEveryControlInOrder() {
    const QStringList& order = kWindowAccess.tabOrder;
    QCOMPARE(ControlsVisitedByTab(*Form1, order.front().toStdString(), order.size()),
             order.mid(1) << order.front());
  }

  void nothingIsCutOff_data() {
    QTest::addColumn<std::string>("pressed");
    QTest::newRow("at start") << std::string();
    for (const std::string& button : kWindowAccess.runButtons)
      QTest::newRow(("after " + button).c_str()) << button;
  }

  void nothingIsCutOff() {
    QFETCH(std::string, pressed);
    if (!pressed.empty())
      QTest::mouseClick(WidgetOf(*Form1->FindControl(pressed)), Qt::LeftButton);
    QCOMPARE(ClippedControls(*Form1).join(", "), QString());
  }

  // Where the window fits on the screen it keeps its designed position; where it would run
  // off an edge it moves just enough to lie within the screen's available area.
  void windowLiesOnTheScreen() {
    const QWidget* window = WindowOf(*Form1);
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    const auto expected = [](int designed, int size, int low, int high) {
      return std::max(low, std::min(designed, high + 1 - size));
    };
    QCOMPARE(frame.left(), expected(Form1->Description.Left, frame.width(), area.left(), area.right()));
    QCOMPARE(frame.top(), expected(Form1->Description.Top, frame.height(), area.top(), area.bottom()));
    if (frame.width() <= area.width() && frame.height() <= area.height()) QVERIFY(area.contains(frame));
  }

  // The window is drawn at the screen's full resolution, not blown up from a small picture.
  void drawnAtTheScreensResolution() {
    QWidget* window = WindowOf(*Form1);
    QCOMPARE(window->grab().size(), window->size() * window->devicePixelRatioF());
  }
};

LAYER_TEST_MAIN(WindowAccessibilityTest)
#include "window_accessibility_test.moc"
