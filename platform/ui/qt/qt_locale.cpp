// The regional settings on Qt: the system locale's decimal point, and Qt's LocaleChange
// event on the application when the desktop announces a change.
#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

#include "ui/window_system.h"

namespace {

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

std::string LocaleDecimalPoint() { return QLocale::system().decimalPoint().toStdString(); }

void WatchLocaleChanges(Callback changed) {
  QCoreApplication* application = QCoreApplication::instance();
  application->installEventFilter(new LocaleChangeWatcher(application, std::move(changed)));
}

}  // namespace window_system
