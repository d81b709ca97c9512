#pragma once
// A control on a form: one Qt widget, placed by the form's description and owned by the form.
#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

#include "control_properties.h"
#include "object.h"

class TForm;

class TControl : public TObject {
 public:
  ~TControl() override;
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  const std::string& Name() const { return name_; }
  int Left() const { return widget_->x(); }
  int Top() const { return widget_->y(); }
  int Width() const { return widget_->width(); }
  int Height() const { return widget_->height(); }
  void SetBounds(int left, int top, int width, int height);
  TAlign Align() const { return align_; }
  int TabOrder() const { return tabOrder_; }

  const TNotifyEvent& OnClick() const { return onClick_; }
  void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }

  // The Qt widget behind the control, for placing it and for tests that drive it.
  QWidget* Widget() const { return widget_; }
  // The widgets the Tab key stops at, in order (a radio group has one per item).
  virtual std::vector<QWidget*> TabStops() const { return {widget_}; }
  // Called once every control of `form` exists: references to other controls, stored by
  // name in the description, can be resolved now.
  virtual void Loaded(const TForm& form) { (void)form; }

 protected:
  // Takes over `widget` (already a child of the form) and places it as described.
  TControl(QWidget* widget, const TControlProperties& properties);
  // Runs OnClick the way every handler runs: see handler_call.h.
  void Click();

 private:
  QPointer<QWidget> widget_;
  std::string name_;
  TAlign align_;
  int tabOrder_;
  TNotifyEvent onClick_;
};
