// The controls on Qt: each kind is one standard widget.
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <cmath>

#include "qt_native.h"
#include "qt_widgets.h"
#include "ui/digit_groups.h"

namespace {

using window_system::ControlKind;

QWidget* NewWidget(ControlKind kind, QWidget* parent, NativeControl& control) {
  switch (kind) {
    case ControlKind::Button: {
      auto* button = new QPushButton(parent);
      QObject::connect(button, &QPushButton::clicked, [&control] { control.events.Clicked(); });
      return button;
    }
    case ControlKind::Edit: return new LineEdit(parent);
    case ControlKind::Label: {
      auto* label = new QLabel(parent);
      label->setTextFormat(Qt::PlainText);
      return label;
    }
    case ControlKind::Memo: {
      auto* memo = new Memo(parent);
      memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
      memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      memo->setTabChangesFocus(true);  // Tab moves on to the next control, as in every other edit
      QObject::connect(memo, &QPlainTextEdit::textChanged, [&control] { control.events.Edited(); });
      return memo;
    }
    case ControlKind::RadioGroup: {
      auto* box = new QGroupBox(parent);
      control.radioButtons = new QButtonGroup(box);
      return box;
    }
    case ControlKind::Text: {
      auto* text = new GroupedTextView(parent);
      text->setReadOnly(true);
      text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
      text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
      text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      text->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
      text->setTabChangesFocus(true);
      text->setFocusPolicy(Qt::StrongFocus);  // read-only, yet the keyboard reaches and copies it
      // A margin of 2 rather than Qt's 4, so that one line fits a box laid out as an edit's
      // height (21 to 22 pixels), as the memos' and edits' text does.
      text->document()->setDocumentMargin(2);
      return text;
    }
    case ControlKind::Table: return new TextTable(parent, control.events.Selected);
    case ControlKind::Picture: return new DrawingView(parent);
  }
  return nullptr;
}

// Texts, tables and pictures have no caption of their own nor, as a rule, a label beside
// each: their name is what a screen reader announces.
bool NamedByItself(ControlKind kind) {
  return kind == ControlKind::Text || kind == ControlKind::Table || kind == ControlKind::Picture;
}

}  // namespace

void GroupedTextView::SetGrouped(const QString& text, const QString& shown, std::vector<int> inserted) {
  text_ = text;
  inserted_ = std::move(inserted);
  setPlainText(shown);
}

// The document's positions are the plain text's UTF-16 offsets, a block's end one "\n".
QMimeData* GroupedTextView::createMimeDataFromSelection() const {
  const QTextCursor cursor = textCursor();
  const int from = SetOffset(inserted_, cursor.selectionStart());
  const int to = SetOffset(inserted_, cursor.selectionEnd());
  auto* data = new QMimeData;
  data->setText(text_.mid(from, to - from));
  return data;
}

namespace window_system {

void NativeControlDeleter::operator()(NativeControl* control) const {
  delete control->widget;  // QPointer: null if its window went first
  delete control;
}

NativeControlPtr CreateControl(NativeWindow& window, ControlKind kind, const std::string& name,
                               ControlEvents events) {
  NativeControlPtr control(new NativeControl{kind, nullptr, std::move(events)});
  control->widget = NewWidget(kind, window.widget, *control);
  control->widget->setObjectName(QString::fromStdString(name));
  if (NamedByItself(kind)) control->widget->setAccessibleName(QString::fromStdString(name));
  qt::ReportInput(*control);
  return control;
}

void SetBounds(NativeControl& control, Bounds bounds) {
  control.widget->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

Bounds GetBounds(const NativeControl& control) {
  const QRect r = control.widget->geometry();
  return {r.x(), r.y(), r.width(), r.height()};
}

void SetText(NativeControl& control, const std::string& text) {
  const QString qtext = QString::fromStdString(text);
  QWidget* widget = control.widget;
  switch (control.kind) {
    case ControlKind::Button: static_cast<QPushButton*>(widget)->setText(qtext); break;
    case ControlKind::Edit: static_cast<QLineEdit*>(widget)->setText(qtext); break;
    case ControlKind::Label: static_cast<QLabel*>(widget)->setText(qtext); break;
    case ControlKind::Memo: static_cast<QPlainTextEdit*>(widget)->setPlainText(qtext); break;
    case ControlKind::Text: static_cast<GroupedTextView*>(widget)->SetGrouped(qtext, qtext, {}); break;
    case ControlKind::RadioGroup: static_cast<QGroupBox*>(widget)->setTitle(qtext); break;
    case ControlKind::Table:
    case ControlKind::Picture: break;
  }
}

std::string GetText(const NativeControl& control) {
  const QWidget* widget = control.widget;
  switch (control.kind) {
    case ControlKind::Button: return static_cast<const QPushButton*>(widget)->text().toStdString();
    case ControlKind::Edit: return static_cast<const QLineEdit*>(widget)->text().toStdString();
    case ControlKind::Label: return static_cast<const QLabel*>(widget)->text().toStdString();
    case ControlKind::Memo: return static_cast<const QPlainTextEdit*>(widget)->toPlainText().toStdString();
    case ControlKind::Text: return static_cast<const GroupedTextView*>(widget)->Text().toStdString();
    case ControlKind::RadioGroup: return static_cast<const QGroupBox*>(widget)->title().toStdString();
    case ControlKind::Table:
    case ControlKind::Picture: break;
  }
  return {};
}

void SetGroupedText(NativeControl& control, const std::string& text, const std::string& shown,
                    const std::vector<int>& inserted) {
  static_cast<GroupedTextView*>(control.widget.data())
      ->SetGrouped(QString::fromStdString(text), QString::fromStdString(shown), inserted);
}

int TextWidth(const NativeControl& control, const std::string& text) {
  return control.widget->fontMetrics().horizontalAdvance(QString::fromStdString(text));
}

// A line of a text view is the font's line spacing, its leading included.
int LineHeight(const NativeControl& control) { return control.widget->fontMetrics().lineSpacing(); }

// A QPlainTextEdit's frame and its document's margin on each side, and a pixel to spare.
int TextInsetWidth(const NativeControl& text) {
  const auto* edit = qobject_cast<const QPlainTextEdit*>(text.widget);
  if (!edit) return 12;
  return 2 * (edit->frameWidth() + static_cast<int>(std::ceil(edit->document()->documentMargin()))) + 2;
}

// As if typed at the end: the caret goes there and the view follows it.
void AppendText(NativeControl& memo, const std::string& text) {
  auto* edit = static_cast<QPlainTextEdit*>(memo.widget.data());
  QTextCursor end(edit->document());
  end.movePosition(QTextCursor::End);
  end.insertText(QString::fromStdString(text));
  edit->setTextCursor(end);
  edit->ensureCursorVisible();
}

void SetLabelTarget(NativeControl& label, NativeControl* target) {
  static_cast<QLabel*>(label.widget.data())->setBuddy(target ? target->widget.data() : nullptr);
}

void SetTabOrder(NativeWindow& window, const std::vector<NativeControl*>& order) {
  (void)window;
  std::vector<QWidget*> chain;
  for (NativeControl* control : order) {
    if (control->kind != ControlKind::RadioGroup) {
      chain.push_back(control->widget);
      continue;
    }
    for (QAbstractButton* button : control->radioButtons->buttons()) chain.push_back(button);
  }
  for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
  if (!chain.empty()) chain.front()->setFocus();  // the first control is active at start
}

// A widget's window keeps its focus widget while another window is active.
bool HasFocus(const NativeControl& control) {
  const QWidget* widget = control.widget;
  const QWidget* focus = widget ? widget->window()->focusWidget() : nullptr;
  return focus && (focus == widget || widget->isAncestorOf(focus));
}

// Once more when the window system has settled what it was doing (a box's closing, a
// window's hiding), which could otherwise take the activation back; unless the focus has
// moved on within the window meanwhile.
void FocusControl(NativeControl& control) {
  QPointer<QWidget> target = control.widget.data();
  if (control.kind == ControlKind::RadioGroup && control.radioButtons && !control.radioButtons->buttons().isEmpty()) {
    QAbstractButton* checked = control.radioButtons->checkedButton();
    target = checked ? checked : control.radioButtons->buttons().front();
  }
  if (!target) return;
  target->window()->activateWindow();
  target->setFocus(Qt::ActiveWindowFocusReason);
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [target] {
        if (!target || target->window()->focusWidget() != target) return;
        target->window()->activateWindow();
        target->setFocus(Qt::ActiveWindowFocusReason);
      },
      Qt::QueuedConnection);
}

}  // namespace window_system
