#include "edit.h"

TEdit::TEdit(QWidget* parent, const TControlProperties& properties)
    : TControl(new QLineEdit(parent), properties), edit_(static_cast<QLineEdit*>(Widget())) {
  SetText(properties.Text);
}

std::string TEdit::Text() const { return edit_->text().toStdString(); }
void TEdit::SetText(const std::string& text) { edit_->setText(QString::fromStdString(text)); }
