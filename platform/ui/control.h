#pragma once
// A control on a form: one native control of the window system, placed by the form's
// description and owned by the form.
#include <string>

#include "control_properties.h"
#include "object.h"
#include "window_system.h"

class TForm;

class TControl : public TObject {
 public:
  ~TControl() override;
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  const std::string& Name() const { return name_; }
  int Left() const { return window_system::GetBounds(*native_).Left; }
  int Width() const { return window_system::GetBounds(*native_).Width; }
  int Top() const { return window_system::GetBounds(*native_).Top; }
  int Height() const { return window_system::GetBounds(*native_).Height; }
  void SetBounds(int left, int top, int width, int height);
  TAlign Align() const { return align_; }
  int TabOrder() const { return tabOrder_; }
  void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }

  // The window system's control, for the layer and for a backend's own tests.
  NativeControl& Native() const { return *native_; }
  // Called once every control of `form` exists: references to other controls, stored by
  // name in the description, can be resolved now.
  virtual void Loaded(const TForm& form) { (void)form; }

 protected:
  // Creates the native control of `kind` on `window` and places it as described.
  TControl(NativeWindow& window, window_system::ControlKind kind,
           const TControlProperties& properties);
  // Runs when the user has changed the control's text (memos).
  void SetOnEdited(std::function<void()> edited) { onEdited_ = std::move(edited); }
  // Runs after every SetBounds, for controls that lay out what lies inside them.
  virtual void BoundsChanged() {}

 private:
  std::string name_;
  TAlign align_;
  int tabOrder_;
  TNotifyEvent onClick_;
  std::function<void()> onEdited_;
  window_system::NativeControlPtr native_;
};
