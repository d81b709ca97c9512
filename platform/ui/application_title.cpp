#include "application_title.h"

#include <QString>

std::string ApplicationTitle(std::string_view executablePath) {
  QString name = QString::fromUtf8(executablePath.data(), executablePath.size());
  name = name.mid(name.lastIndexOf(u'/') + 1);
  name = name.left(name.indexOf(u'.'));  // indexOf gives -1 when there is none: keep all
  const int first = !name.isEmpty() && name.front().isHighSurrogate() ? 2 : 1;
  return (name.left(first) + name.mid(first).toLower()).toStdString();
}
