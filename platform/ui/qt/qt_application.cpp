// The application on Qt.
#include <QApplication>
#include <memory>

#include "qt_desktop_identity.h"
#include "ui/window_system.h"

namespace {

std::unique_ptr<QApplication> qtApplication;

}  // namespace

namespace window_system {

// A test may have started Qt already; then that application is used.
std::string Start(int& argc, char** argv) {
  if (!QApplication::instance()) qtApplication = std::make_unique<QApplication>(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);  // only the main form's closing ends the loop
  return QCoreApplication::applicationFilePath().toStdString();
}

void PresentApplication(const std::string& title) { PresentToDesktop(title); }

int RunLoop() { return QApplication::exec(); }
void Quit(int exitCode) { QCoreApplication::exit(exitCode); }

void Stop() { qtApplication.reset(); }

bool HasConsole() { return true; }

}  // namespace window_system
