#include "form.h"

#include <algorithm>

#include "screen_placement.h"

namespace {
// The forms were laid out on a desktop whose window frame took 8 pixels across (a 4-pixel
// border on each side) and 27 down (a 19-pixel caption bar and the two 4-pixel borders):
// the client area is the outer size less these, and the window system adds its own frame.
constexpr int kDesignFrameWidth = 8;
constexpr int kDesignFrameHeight = 27;
}  // namespace

TForm::TForm(TForm* owner) {
  window_ = window_system::CreateFormWindow(
      {.Resized = window_system::Guarded([this] { AlignControls(); }),
       .Closed = window_system::Guarded([this] { if (onClosed_) onClosed_(); })},
      owner ? &owner->Native() : nullptr);
}

TForm::~TForm() = default;

void TForm::SetCaption(const std::string& caption) {
  window_system::SetWindowCaption(*window_, caption);
}

// Once more when shown: some window systems give a window its frame only then.
void TForm::Show() {
  window_system::ShowWindow(*window_);
  KeepOnScreen();
}
// Placed once shown, when every window system knows the window's frame; an owner the
// window system does not move (a page's flow) stays, and the window goes where it does not
// need the owner moved.
void TForm::ShowBeside(const TForm& other) {
  window_system::ShowWindow(*window_);
  if (!placedBeside_) {
    const window_system::Bounds owner = window_system::WindowFrame(other.Native());
    const window_system::Bounds size = window_system::WindowFrame(*window_);
    const window_system::Bounds area = window_system::WorkArea(other.Native());
    BesidePlacement place = PlacedBeside(owner, size, area, kGapBeside);
    if (!(place.owner == owner)) {
      window_system::MoveWindow(other.Native(), place.owner.Left, place.owner.Top);
      if (!(window_system::WindowFrame(other.Native()) == place.owner))
        place = PlacedBeside(owner, size, area, kGapBeside, false);
    }
    window_system::MoveWindow(*window_, place.window.Left, place.window.Top);
    placedBeside_ = true;
  }
  KeepOnScreen();
}

void TForm::SetClientWidth(int width) {
  if (width == ClientWidth()) return;
  const window_system::Bounds frame = window_system::WindowFrame(*window_);
  window_system::PlaceWindow(*window_, frame.Left, frame.Top, width, ClientHeight());
  AlignControls();
}

void TForm::SetClientHeight(int height) {
  if (height == ClientHeight()) return;
  const window_system::Bounds frame = window_system::WindowFrame(*window_);
  window_system::PlaceWindow(*window_, frame.Left, frame.Top, ClientWidth(), height);
  AlignControls();
}

void TForm::Close() { window_system::CloseWindow(*window_); }

void TForm::SetPlacement(const std::string& caption, int left, int top, int width, int height) {
  SetCaption(caption);
  window_system::PlaceWindow(*window_, left, top, width - kDesignFrameWidth,
                             height - kDesignFrameHeight);
  KeepOnScreen();
}

void TForm::KeepOnScreen() {
  const window_system::Bounds frame = window_system::WindowFrame(*window_);
  const window_system::Bounds kept = KeptOnScreen(frame, window_system::WorkArea(*window_));
  if (kept.Left != frame.Left || kept.Top != frame.Top)
    window_system::MoveWindow(*window_, kept.Left, kept.Top);
}

TControl* TForm::FindControl(const std::string& name) const {
  for (const auto& control : controls_)
    if (control->Name() == name) return control.get();
  return nullptr;
}

TControl& TForm::Insert(std::unique_ptr<TControl> control) {
  controls_.push_back(std::move(control));
  return *controls_.back();
}

// Right-aligned controls stack from the right edge inwards, in creation order.
void TForm::AlignControls() {
  int right = ClientWidth();
  for (const auto& control : controls_) {
    if (control->Align() != alRight) continue;
    right -= control->Width();
    control->SetBounds(right, 0, control->Width(), ClientHeight());
  }
}

void TForm::ArrangeTabOrder() {
  std::vector<TControl*> stops;
  for (const auto& control : controls_)
    if (control->TabOrder() != NoTabStop) stops.push_back(control.get());
  std::stable_sort(stops.begin(), stops.end(),
                   [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
  std::vector<NativeControl*> order;
  for (TControl* control : stops) order.push_back(&control->Native());
  window_system::SetTabOrder(*window_, order);
}
