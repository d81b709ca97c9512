// Saving on Qt: the platform's file dialog asks the path; the layer writes the file.
#include <QApplication>
#include <QFileDialog>
#include <QStringList>

#include "qt_native.h"

namespace window_system {

SaveChoice AskSavePath(const std::string& suggested, const std::vector<FileType>& types) {
  QStringList filters;
  for (const FileType& type : types)
    filters << QString::fromStdString(type.name + " (*." + type.extension + ")");
  QString selected = filters.value(0);
  QFileDialog dialog(QApplication::activeWindow(), QString(), QString::fromStdString(suggested), filters.join(";;"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.selectFile(QString::fromStdString(suggested));
  if (!types.empty()) dialog.setDefaultSuffix(QString::fromStdString(types.front().extension));
  // The suffix follows the type chosen, so that the file's name says what it holds.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filters, types](const QString& filter) {
    const qsizetype at = filters.indexOf(filter);
    if (at >= 0) dialog.setDefaultSuffix(QString::fromStdString(types[static_cast<std::size_t>(at)].extension));
  });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return {dialog.selectedFiles().front().toStdString(), static_cast<int>(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())))};
}

void Download(const std::string&, const std::string&, const std::string&) {}

}  // namespace window_system

namespace window_system {

std::string PageLink() { return {}; }
void OfferLink(const std::string& link) { CopyToClipboard(link); }

}  // namespace window_system
