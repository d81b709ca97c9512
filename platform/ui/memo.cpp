#include "memo.h"

#include <QTextCursor>

namespace {

class TMemoLines : public TStrings {
 public:
  explicit TMemoLines(QPlainTextEdit* edit) : edit_(edit) {}

  int Count() const override { return static_cast<int>(Split().size()); }
  std::string operator[](int index) const override { return Split().value(index).toStdString(); }

  // The text followed by a line break, after a break of its own if the last line lacks one.
  // Written through a cursor of the document, so the view and the caret stay where they are.
  void Add(const std::string& line) override {
    const QString text = edit_->toPlainText();
    QString addition = QString::fromStdString(line) + u'\n';
    if (!text.isEmpty() && !text.endsWith(u'\n')) addition.prepend(u'\n');
    QTextCursor end(edit_->document());
    end.movePosition(QTextCursor::End);
    end.insertText(addition);
  }

  void Clear() override { edit_->clear(); }

 private:
  QStringList Split() const {
    QString text = edit_->toPlainText();
    if (text.isEmpty()) return {};
    if (text.endsWith(u'\n')) text.chop(1);
    return text.split(u'\n');
  }

  QPlainTextEdit* edit_;
};

}  // namespace

TMemo::TMemo(QWidget* parent, const TControlProperties& properties)
    : TControl(new QPlainTextEdit(parent), properties),
      edit_(static_cast<QPlainTextEdit*>(Widget())),
      lines_(std::make_unique<TMemoLines>(edit_)) {
  edit_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  edit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit_->setTabChangesFocus(true);  // Tab moves on to the next control, as in every other edit
  edit_->setPlainText(QString::fromStdString(properties.Text));
}

TMemo::~TMemo() = default;

std::string TMemo::Text() const { return edit_->toPlainText().toStdString(); }
