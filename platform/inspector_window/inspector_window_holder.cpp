#include "inspector_window_holder.h"

void AddInspectCommand(TControl& control, std::function<void()> inspect) {
  control.SetCommands({{"Inspect", 'I', std::move(inspect)}});
}

void TInspectorWindowHolder::Show(const Inspection& inspection, std::function<Inspection(std::size_t)> step) {
  if (!window_) {
    Application->CreateForm(window_, owner_);
    window_->SetOnStepSelected([this](std::size_t row) {
      if (step_) window_->ShowInspection(step_(row));
    });
  }
  step_ = std::move(step);
  window_->ShowInspection(inspection);
  window_->ShowBeside(owner_);
}

void TInspectorWindowHolder::ChooseStep(std::size_t row) {
  if (!window_ || !step_) return;
  const Inspection inspection = step_(row);
  if (inspection.hasNumber) window_->ShowInspection(inspection);
}
