#include "decimal_separator.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

namespace {

char32_t separator = U'.';

void ReadSystemSeparator() { separator = SeparatorFromLocaleText(QLocale::system().decimalPoint()); }

class LocaleChangeWatcher : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange)
      ReadSystemSeparator();
    return false;
  }
};

}  // namespace

char32_t DecimalSeparator() { return separator; }

char32_t SeparatorFromLocaleText(const QString& decimalPoint) {
  const QList<uint> characters = decimalPoint.toUcs4();  // code points, not UTF-16 units
  return characters.size() == 1 ? char32_t{characters.front()} : U'.';
}

void FollowLocaleDecimalSeparator() {
  QCoreApplication* application = QCoreApplication::instance();
  application->installEventFilter(new LocaleChangeWatcher(application));
  ReadSystemSeparator();
}
