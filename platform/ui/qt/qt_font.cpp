/*
 * Builds the forms' font from whichever family is installed.
 */
#include "qt_font.h"

#include <QFontDatabase>

QFont FormFont() {
  const QString designFamily = QStringLiteral("MS Sans Serif");
  QFont font = QFontDatabase::hasFamily(designFamily)
                   ? QFont(designFamily)
                   : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  // Overrides whatever size, weight and slant the system font brings.
  font.setPixelSize(11);
  font.setBold(false);
  font.setItalic(false);
  return font;
}
