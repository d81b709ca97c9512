#include "inspector_window_holder.h"

#include <algorithm>
#include <vector>

#include "ui/run_link.h"

namespace {

TCommand CopyLinkCommand(std::function<std::string()> commandLine) {
  return {"Copy link", 0, [commandLine = std::move(commandLine)] { CopyRunLink(commandLine()); }};
}

}  // namespace

void AddInspectCommand(TControl& control, std::function<void()> inspect, std::function<std::string()> commandLine) {
  std::vector<TCommand> commands;
  if (commandLine) commands.push_back(CopyLinkCommand(std::move(commandLine)));
  commands.push_back({"Inspect", 'I', std::move(inspect)});
  control.SetCommands(std::move(commands));
}

bool TInspectorWindowHolder::IsOpen() const { return window_ && window_system::IsWindowShown(window_->Native()); }

void TInspectorWindowHolder::Show(const Inspection& inspection, std::function<Inspection(std::size_t)> step) {
  if (!window_) {
    Application->CreateForm(window_, owner_);
    // As wide as the screen leaves beside the owner's window, the owner moved to an edge
    // where that takes it (the placement moves it no further than it must).
    const window_system::Bounds owner = window_system::WindowFrame(owner_.Native());
    const window_system::Bounds area = window_system::WorkArea(owner_.Native());
    const window_system::Bounds frame = window_system::WindowFrame(window_->Native());
    const int room = area.Width - owner.Width;
    window_->SetWidestClient(room - TForm::kGapBeside - (frame.Width - window_->ClientWidth()));
    // Beside the owner it opens level with the owner's top: as tall as the work area leaves
    // from there; else as the room above or below the owner allows, where it opens. Never
    // shorter than it is.
    const int frameHeight = frame.Height - window_->ClientHeight();
    const bool beside = room - TForm::kGapBeside - (frame.Width - window_->ClientWidth()) >= window_->ClientWidth();
    const int roomAboveOrBelow =
        std::max(area.Top + area.Height - (owner.Top + owner.Height), owner.Top - area.Top) - TForm::kGapBeside;
    const int roomFromOwnersTop = area.Top + area.Height - owner.Top;
    window_->SetScreenClient(area.Width - (frame.Width - window_->ClientWidth()),
                             std::max(window_->ClientHeight(), (beside ? roomFromOwnersTop : roomAboveOrBelow) - frameHeight));
    window_->SetOnStepSelected([this](std::size_t row) {
      chosenStep_ = row;
      if (step_) window_->ShowInspection(step_(row));
    });
    if (commandLine_)
      for (TTextView* field : {window_->Notice, window_->Shown, window_->Format, window_->ExactValue, window_->Bits,
                               window_->Hex, window_->Below, window_->Above, window_->Spacing, window_->Origin,
                               window_->StepsNote})
        field->SetCommands({CopyLinkCommand([this] { return commandLine_(); })});
  }
  chosenStep_.reset();
  step_ = std::move(step);
  window_->ShowInspection(inspection);
  window_->ShowBeside(owner_);
}

void TInspectorWindowHolder::ChooseStep(std::size_t row) {
  if (!window_ || !step_) return;
  const Inspection inspection = step_(row);
  if (!inspection.hasNumber) return;
  chosenStep_ = row;
  window_->ShowInspection(inspection);
}
