#pragma once
// The kinds of control that are more than a standard widget: the read-only text, the table
// of texts and the picture. Only the backend and its own tests look in here.
#include <QAbstractTableModel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QWidget>
#include <string>
#include <vector>

#include "ui/window_system.h"

// A read-only text shown with its digits grouped; copying gives the text as set.
class GroupedTextView : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;
  void SetGrouped(const QString& text, const QString& shown, std::vector<int> inserted);
  QString Text() const { return text_; }

 protected:
  QMimeData* createMimeDataFromSelection() const override;

 private:
  QString text_;
  std::vector<int> inserted_;
};

// The cells as the layer gave them, converted only when a row comes into view: a run's
// steps may be many thousands of rows.
class TextTableModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;
  void Replace(const std::vector<std::string>& columns,
               const std::vector<std::vector<std::string>>& rows);
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<std::string> columns_;
  std::vector<std::vector<std::string>> rows_;
};

// A read-only grid with whole-row, single selection. Tells the layer of a row the user
// selects, not of one the layer selects.
class TextTable : public QTableView {
 public:
  TextTable(QWidget* parent, window_system::Callback selected);
  void SetTable(const std::vector<std::string>& columns,
                const std::vector<std::vector<std::string>>& rows);
  void SelectRowQuietly(int row);
  int SelectedRow() const;

 private:
  TextTableModel model_;
  window_system::Callback selected_;
  bool layerSelects_ = false;
};

// Paints a Drawing and nothing else; focusable, so that a keyboard user reaches it and a
// screen reader reads its description.
class DrawingView : public QWidget {
 public:
  explicit DrawingView(QWidget* parent);
  void SetDrawing(const window_system::Drawing& drawing);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  window_system::Drawing drawing_;
};
