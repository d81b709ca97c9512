#include "control.h"

#include "handler_call.h"

TControl::TControl(QWidget* widget, const TControlProperties& properties)
    : widget_(widget),
      name_(properties.Name),
      align_(properties.More.Align),
      tabOrder_(properties.TabOrder) {
  widget_->setObjectName(QString::fromStdString(name_));
  SetBounds(properties.Left, properties.Top, properties.Width, properties.Height);
}

TControl::~TControl() { delete widget_; }  // QPointer: null if the form window took it first

void TControl::SetBounds(int left, int top, int width, int height) {
  widget_->setGeometry(left, top, width, height);
}

void TControl::Click() { CallHandler(onClick_, this); }
