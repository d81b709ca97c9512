// The application and the regional settings on Qt.
#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <memory>

#include "desktop_identity.h"
#include "ui/window_system.h"

namespace {

std::unique_ptr<QApplication> qtApplication;

class LocaleChangeWatcher : public QObject {
 public:
  LocaleChangeWatcher(QObject* parent, window_system::Callback changed)
      : QObject(parent), changed_(std::move(changed)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange)
      changed_();
    return false;
  }

 private:
  window_system::Callback changed_;
};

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

std::string LocaleDecimalPoint() { return QLocale::system().decimalPoint().toStdString(); }

void WatchLocaleChanges(Callback changed) {
  QCoreApplication* application = QCoreApplication::instance();
  application->installEventFilter(new LocaleChangeWatcher(application, std::move(changed)));
}

}  // namespace window_system
