// The desktop side of the page benchmark: from a button's click to its result painted in
// the real Qt window, the median of several clicks per button, printed as JSON
// ({"Button1": ms, ...}) for bench/web/page_bench.mjs to set beside the page's.
//   zelvar_click_to_painted Button1          (on an X display, as the page is measured)
//   QT_QPA_PLATFORM=offscreen zelvar_click_to_painted Button1   (the painting alone)
// Built once per program; FORM_HEADER names the program's form unit.
#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include FORM_HEADER
#include "ui/qt/qt_access.h"

namespace {

constexpr int kClicks = 15;

// On X11 the window is painted once the server has drawn what Qt sent it: a round trip
// after the repaint waits for that, as the page's next frame waits for the compositor.
void WaitForTheDisplay() {
  if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  }
}

// The click, its handler, and the whole window painted at once, as a result that changed
// everywhere would be: the desktop's side of the page's click to its next frame.
double ClickToPaintedMs(QWidget* button, QWidget* window) {
  QCoreApplication::processEvents();  // nothing left over from the click before
  WaitForTheDisplay();
  const auto start = std::chrono::steady_clock::now();
  QTest::mouseClick(button, Qt::LeftButton);
  window->repaint();
  WaitForTheDisplay();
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
