#include "button.h"

TButton::TButton(QWidget* parent, const TControlProperties& properties)
    : TControl(new QPushButton(parent), properties), button_(static_cast<QPushButton*>(Widget())) {
  SetCaption(properties.Text);
  QObject::connect(button_, &QPushButton::clicked, [this] { Click(); });
}

std::string TButton::Caption() const { return button_->text().toStdString(); }
void TButton::SetCaption(const std::string& caption) { button_->setText(QString::fromStdString(caption)); }
