#include "label.h"

#include <algorithm>

#include "form.h"

TLabel::TLabel(QWidget* parent, const TControlProperties& properties)
    : TControl(new QLabel(parent), properties),
      label_(static_cast<QLabel*>(Widget())),
      focusControlName_(properties.More.FocusControl) {
  label_->setTextFormat(Qt::PlainText);
  SetCaption(properties.Text);
}

std::string TLabel::Caption() const { return label_->text().toStdString(); }

void TLabel::SetCaption(const std::string& caption) {
  label_->setText(QString::fromStdString(caption));
  const int textWidth = label_->fontMetrics().horizontalAdvance(label_->text());
  label_->resize(std::max(label_->width(), textWidth), label_->height());
}

void TLabel::SetFocusControl(TControl* control) {
  focusControl_ = control;
  label_->setBuddy(control ? control->Widget() : nullptr);
}

void TLabel::Loaded(const TForm& form) {
  if (!focusControlName_.empty()) SetFocusControl(form.FindControl(focusControlName_));
}
