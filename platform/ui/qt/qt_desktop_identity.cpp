/*
 * Applies the icon and launcher name to the whole application, through Qt's static setters.
 */
#include "qt_desktop_identity.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

void PresentToDesktop(const std::string& title) {
  const QString icon = QString::fromLatin1(kMainIconResource);
  // Without the resource, the window icon stays as it was.
  if (QFile::exists(icon)) QApplication::setWindowIcon(QIcon(icon));
  QGuiApplication::setDesktopFileName(QString::fromStdString(title).toLower());
}
