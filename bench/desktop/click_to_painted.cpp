// The desktop side of the page benchmark: from a button's click to its result painted in
// the real Qt window, the median of several clicks per button, printed as JSON
// ({"Button1": ms, ...}) for bench/web/page_bench.mjs to set beside the page's.
//   QT_QPA_PLATFORM=offscreen zelvar_click_to_painted Button1
// Built once per program; FORM_HEADER names the program's form unit.
#include <QApplication>
#include <QWidget>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include FORM_HEADER
#include "ui/qt/qt_access.h"

namespace {

constexpr int kClicks = 15;

// The click, its handler, and the whole window painted at once, as a result that changed
// everywhere would be: the desktop's side of the page's click to its next frame.
double ClickToPaintedMs(QWidget* button, QWidget* window) {
  QCoreApplication::processEvents();  // nothing left over from the click before
  const auto start = std::chrono::steady_clock::now();
  QTest::mouseClick(button, Qt::LeftButton);
  window->repaint();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char* argv[]) {
  Application->Initialize(argc, argv);
  Application->CreateForm(Form1);
  Form1->Show();
  QWidget* window = WindowOf(*Form1);
  if (!QTest::qWaitForWindowExposed(window)) return 1;
  std::string json = "{";
  for (int i = 1; i < argc; ++i) {
    TControl* button = Form1->FindControl(argv[i]);
    if (!button) return 2;
    std::vector<double> ms;
    for (int k = 0; k < kClicks; ++k) ms.push_back(ClickToPaintedMs(WidgetOf(*button), window));
    std::nth_element(ms.begin(), ms.begin() + kClicks / 2, ms.end());
    json += std::string(i > 1 ? ", " : "") + "\"" + argv[i] + "\": " + std::to_string(ms[kClicks / 2]);
  }
  std::printf("%s}\n", json.c_str());
  Application->Shutdown();
  return 0;
}
