// Tables on Qt: a QTableView over the layer's texts.
#include <QHeaderView>
#include <QItemSelectionModel>

#include "qt_native.h"
#include "qt_widgets.h"

void TextTableModel::Replace(const std::vector<std::string>& columns,
                             const std::vector<std::vector<std::string>>& rows) {
  beginResetModel();
  columns_ = columns;
  rows_ = rows;
  endResetModel();
}

int TextTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TextTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant TextTableModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  const std::vector<std::string>& row = rows_[index.row()];
  const auto column = static_cast<std::size_t>(index.column());
  return column < row.size() ? QString::fromStdString(row[column]) : QString();
}

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  return QString::fromStdString(columns_[section]);
}

TextTable::TextTable(QWidget* parent, window_system::Callback selected)
    : QTableView(parent), selected_(std::move(selected)) {
  setModel(&model_);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setTabKeyNavigation(false);  // Tab leaves the table, as it leaves every other control
  setWordWrap(false);
  verticalHeader()->hide();
  // Rows one line of text high, as in a list, rather than the style's roomier default.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  horizontalHeader()->setStretchLastSection(true);
  horizontalHeader()->setHighlightSections(false);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    if (!layerSelects_) selected_();
  });
}

void TextTable::SetTable(const std::vector<std::string>& columns,
                         const std::vector<std::vector<std::string>>& rows) {
  layerSelects_ = true;
  model_.Replace(columns, rows);
  layerSelects_ = false;
  // Sized to the rows in view only, so that a long table costs no more than a short one.
  resizeColumnsToContents();
}

void TextTable::SelectRowQuietly(int row) {
  layerSelects_ = true;
  if (row < 0 || row >= model_.rowCount()) {
    selectionModel()->clear();
  } else {
    const QModelIndex first = model_.index(row, 0);
    selectionModel()->setCurrentIndex(
        first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Scrolled within the view's present size and scroll bars, not those of before the
    // table was last filled or resized: a row brought into view is never left under a bar.
    updateGeometries();
    scrollTo(first);
  }
  layerSelects_ = false;
}

int TextTable::SelectedRow() const {
  const QModelIndexList rows = selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.front().row();
}

namespace window_system {

namespace {
TextTable& TableOf(const NativeControl& control) { return *static_cast<TextTable*>(control.widget.data()); }
}  // namespace

void SetTable(NativeControl& table, const std::vector<std::string>& columns,
              const std::vector<std::vector<std::string>>& rows) {
  TableOf(table).SetTable(columns, rows);
}

void SelectRow(NativeControl& table, int row) { TableOf(table).SelectRowQuietly(row); }

int SelectedRow(const NativeControl& table) { return TableOf(table).SelectedRow(); }

}  // namespace window_system
