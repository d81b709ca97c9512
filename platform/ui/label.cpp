#include "label.h"

#include <algorithm>

TLabel::TLabel(QWidget* parent, const TControlProperties& properties)
    : TControl(new QLabel(parent), properties), label_(static_cast<QLabel*>(Widget())) {
  label_->setTextFormat(Qt::PlainText);
  SetCaption(properties.Text);
}

std::string TLabel::Caption() const { return label_->text().toStdString(); }

void TLabel::SetCaption(const std::string& caption) {
  label_->setText(QString::fromStdString(caption));
  const int textWidth = label_->fontMetrics().horizontalAdvance(label_->text());
  label_->resize(std::max(label_->width(), textWidth), label_->height());
}
