#pragma once
// The kinds of control that are more than a standard widget: the edit and the memo, the
// read-only text, the table of texts and the picture. Only the backend and its own tests
// look in here.
#include <QAbstractTableModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QWidget>
#include <string>
#include <vector>

#include "ui/window_system.h"

// Says at `edit`, in a tooltip beside the warning sound (as the Windows edition's balloon
// does), that `pasted` is too long, when it is longer than paste_limit::kLongest; true then.
bool RefusesPaste(QWidget* edit, const QString& pasted);

// A line edit that takes any length typed, and refuses a paste that is too long.
class LineEdit : public QLineEdit {
 public:
  explicit LineEdit(QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  bool Refuses(const QString& pasted);  // true when it refused and said so
};

// The memo likewise: a megabyte on one line would hold its window for minutes.
class Memo : public QPlainTextEdit {
 public:
  explicit Memo(QWidget* parent);

 protected:
  void insertFromMimeData(const QMimeData* source) override;
};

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
