#pragma once
// A form: one top-level window whose controls are fields of the derived class. A derived
// form declares its controls as public fields, its click handlers as methods and its
// layout as `static const TFormDescription<TFormX> Description`; Application->CreateForm
// creates it and loads it from that description.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "control.h"
#include "form_description.h"
#include "window_system.h"

class TForm : public TObject {
 public:
  // A form with an owner is not modal: it stays above its owner, Escape closes it, it
  // hides and comes back with its owner, and on closing it gives the focus back to the
  // owner's control it was opened from.
  explicit TForm(TForm* owner = nullptr);
  ~TForm() override;
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  void SetCaption(const std::string& caption);
  int ClientWidth() const { return window_system::ClientWidth(*window_); }
  int ClientHeight() const { return window_system::ClientHeight(*window_); }
  // Makes the client area `width` wide, the frame's top-left corner where it is.
  void SetClientWidth(int width);
  // Makes the client area `height` tall, the frame's top-left corner where it is.
  void SetClientHeight(int height);
  void Show();
  // Shows the form; the first time, beside `other` so that none of it is covered
  // (PlacedBeside, screen_placement.h).
  void ShowBeside(const TForm& other);
  static constexpr int kGapBeside = 8;  // between the two windows
  // Hides the form and the forms it owns; the focus goes back as the user's closing gives
  // it (an owned form's opener), then the OnClosed handler runs.
  void Close();
  bool Visible() const { return window_system::IsWindowShown(*window_); }

  // The window system's window, for the layer and for a backend's own tests.
  NativeWindow& Native() const { return *window_; }
  const std::vector<std::unique_ptr<TControl>>& Controls() const { return controls_; }
  // The control of that name, or null.
  TControl* FindControl(const std::string& name) const;
  // The control that holds the form's keyboard focus, or null.
  TControl* FocusedControl() const;
  // Called once the window has been closed; the application ends the loop on its main form.
  void SetOnClosed(std::function<void()> onClosed) { onClosed_ = std::move(onClosed); }

  // Creates the controls of `description` in its order, then sets the tab order.
  template <class Form>
  void Load(const TFormDescription<Form>& description);

 private:
  void NoteOpener();
  bool KeyPressed(const window_system::KeyPress& key);
  void OwnerMinimised();
  void OwnerRestored();
  void SetPlacement(const std::string& caption, int left, int top, int width, int height);
  void KeepOnScreen();
  TControl& Insert(std::unique_ptr<TControl> control);
  void AlignControls();
  void ArrangeTabOrder();

  TForm* owner_ = nullptr;
  std::vector<TForm*> owned_;
  TControl* opener_ = nullptr;    // an owned form: the owner's control it was opened from
  bool hiddenWithOwner_ = false;  // an owned form: hidden as its owner went to the taskbar
  bool placedBeside_ = false;
  std::function<void()> onClosed_;
  window_system::NativeWindowPtr window_;
  std::vector<std::unique_ptr<TControl>> controls_;  // destroyed before their window
};

template <class Form>
void TForm::Load(const TFormDescription<Form>& description) {
  Form& form = static_cast<Form&>(*this);
  SetPlacement(description.Caption, description.Left, description.Top, description.Width,
               description.Height);
  for (const TControlDescription<Form>& row : description.Controls) {
    TControl& control = Insert(row.Create(form, *window_));
    if (auto handler = row.OnClick())
      control.SetOnClick([&form, handler](TObject* Sender) { (form.*handler)(Sender); });
  }
  for (const auto& control : controls_) control->Loaded(*this);
  AlignControls();
  ArrangeTabOrder();
}
