#include "form.h"

#include <algorithm>

#include "form_font.h"
#include "numeric/fp_setting.h"

namespace {
// The forms were laid out on a desktop whose window frame took 8 pixels across (a 4-pixel
// border on each side) and 27 down (a 19-pixel caption bar and the two 4-pixel borders):
// the client area is the outer size less these, and the window manager adds its own frame.
constexpr int kDesignFrameWidth = 8;
constexpr int kDesignFrameHeight = 27;
}  // namespace

TForm::TForm() : window_(new FormWindow) {
  FloatingPointSettingGuard keepSetting;  // nothing done for a window may change the arithmetic
  window_->setFont(FormFont());
  window_->setBackgroundRole(QPalette::Window);  // clBtnFace: the face of windows and buttons
  window_->setAutoFillBackground(true);
  window_->onResized = [this] { AlignControls(); };
}

TForm::~TForm() {
  controls_.clear();
  delete window_;
}

std::string TForm::Caption() const { return window_->windowTitle().toStdString(); }
void TForm::SetCaption(const std::string& caption) {
  window_->setWindowTitle(QString::fromStdString(caption));
}

void TForm::Show() {
  window_->show();
  window_->activateWindow();
}

void TForm::Close() { window_->close(); }

void TForm::SetPlacement(const std::string& caption, int left, int top, int width, int height) {
  SetCaption(caption);
  window_->move(left, top);
  window_->setFixedSize(width - kDesignFrameWidth, height - kDesignFrameHeight);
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
  int right = window_->width();
  for (const auto& control : controls_) {
    if (control->Align() != alRight) continue;
    right -= control->Width();
    control->SetBounds(right, 0, control->Width(), window_->height());
  }
}

void TForm::ArrangeTabOrder() {
  std::vector<TControl*> stops;
  for (const auto& control : controls_)
    if (control->TabOrder() != NoTabStop) stops.push_back(control.get());
  std::stable_sort(stops.begin(), stops.end(),
                   [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
  std::vector<QWidget*> chain;
  for (TControl* control : stops)
    for (QWidget* widget : control->TabStops()) chain.push_back(widget);
  for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
  if (!chain.empty()) chain.front()->setFocus();  // the first control is active at start
}
