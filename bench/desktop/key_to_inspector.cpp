// From Ctrl+I on a control to the inspector painted in the real Qt window, after a run:
// the very first opening (the window made, the run recorded), then the median of several
// openings each after a fresh run (the run recorded again, the window reused) and of
// several openings on the same run. Printed as JSON, in milliseconds.
//   QT_QPA_PLATFORM=offscreen quindle1_key_to_inspector Button1 Edit2
// Built once per program; FORM_HEADER names the program's form unit, INSPECTOR_HEADER the
// unit that opens its inspector.
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include FORM_HEADER
#include INSPECTOR_HEADER
#include "ui/qt/qt_access.h"

namespace {

constexpr int kOpenings = 15;

QWidget* ShownInspector(QWidget* owner) {
  for (QWidget* child : owner->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (child->isWindow() && child->isVisible()) return child;
  return nullptr;
}

// The key, the inspection, and the whole inspector painted at once.
double KeyToPaintedMs(QWidget* control, QWidget* owner) {
  QCoreApplication::processEvents();  // nothing left over from the opening before
  const auto start = std::chrono::steady_clock::now();
  QTest::keyClick(control, Qt::Key_I, Qt::ControlModifier);
  QCoreApplication::processEvents();
  QWidget* inspector = ShownInspector(owner);
  if (!inspector) return -1;
  inspector->repaint();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  QTest::keyClick(inspector, Qt::Key_Escape);
  return ms;
}

double Median(std::vector<double> ms) {
  std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
  return ms[ms.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s run-button control\n", argv[0]);
    return 2;
  }
  Application->Initialize(argc, argv);
  Application->CreateForm(Form1);
  AttachInspector(*Form1);
  Form1->Show();
  QWidget* owner = WindowOf(*Form1);
  TControl* run = Form1->FindControl(argv[1]);
  TControl* inspected = Form1->FindControl(argv[2]);
  if (!QTest::qWaitForWindowExposed(owner) || !run || !inspected) return 1;
  QWidget* control = WidgetOf(*inspected);
  const auto open = [&] {
    control->setFocus();
    return KeyToPaintedMs(control, owner);
  };

  QTest::mouseClick(WidgetOf(*run), Qt::LeftButton);
  const double first = open();
  std::vector<double> afterRun, sameRun;
  for (int k = 0; k < kOpenings; ++k) {
    QTest::mouseClick(WidgetOf(*run), Qt::LeftButton);
    afterRun.push_back(open());
  }
  for (int k = 0; k < kOpenings; ++k) sameRun.push_back(open());
  std::printf("{\"first\": %.2f, \"after a run\": %.2f, \"same run\": %.2f}\n", first, Median(afterRun),
              Median(sameRun));
  Application->Shutdown();
  const bool opened = first >= 0 && *std::min_element(afterRun.begin(), afterRun.end()) >= 0 &&
                      *std::min_element(sameRun.begin(), sameRun.end()) >= 0;
  return opened ? 0 : 1;
}
