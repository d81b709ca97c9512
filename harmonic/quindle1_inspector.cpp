/*
 * Ties the form's button and edits to an inspector window, and to a command line that brings the
 * same view back. A click records the run in last_; inspecting an edit joins that record with the
 * edit's current text and shows the result. Follow replays options and CommandLine writes them, so
 * the two must agree on names, values and row numbering.
 */
#include "quindle1_inspector.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fQuindle1.h"
#include "inspector/last_run.h"
#include "inspector_window/inspector_window_holder.h"
#include "quindle1_inspection.h"

const std::vector<RunOption> kQuindle1Options = {
    {"run", "", {}, true, "presses Run Single"},
    {"inspect", "NAME", {"N", "Sum"}, false, "inspects that number"},
    {"row", "N", {}, false, "then chooses row N of the inspector's steps (from 1)"},
};

namespace {

class TQuindle1Inspector : public TObject {
 public:
  explicit TQuindle1Inspector(TForm1& form) : form_(form), inspectorWindow_(form) {
    form.Button1->WatchClicks([this] {
      ran_ = true;
      // The separator is read at the click and captured by value, so the record uses the one in
      // force then.
      last_.Noted([separator = DecimalSeparator()] { return RecordQuindle1Run(separator); });
    });
    const auto commandLine = [this] { return CommandLine(); };
    AddInspectCommand(*form.Edit1, [this, &form] { Inspect(*form.Edit1, Quindle1Control::kN); }, commandLine);
    AddInspectCommand(*form.Edit2, [this, &form] { Inspect(*form.Edit2, Quindle1Control::kSum); }, commandLine);
    inspectorWindow_.SetCommandLine(commandLine);
  }

  // Each option needs the one before it: without "run" nothing happens, and without "inspect" the
  // row is ignored.
  void Follow(const RunArguments& run) {
    if (!run.Has("run")) return;
    form_.Button1->Click();
    if (!run.Has("inspect")) return;
    const bool sum = run.Get("inspect") == "Sum";
    Inspect(sum ? *form_.Edit2 : *form_.Edit1, sum ? Quindle1Control::kSum : Quindle1Control::kN);
    // Rows count from 1 on the command line and from 0 in the window: --row=3 chooses step 2.
    if (const std::optional<long> row = run.Number("row")) inspectorWindow_.ChooseStep(static_cast<std::size_t>(*row - 1));
  }

 private:
  // The run made and the number inspected, as the options that make them again.
  std::string CommandLine() const {
    std::vector<GivenOption> given;
    if (ran_) given.push_back({"run", std::nullopt});
    if (ran_ && inspectorWindow_.IsOpen()) {
      given.push_back({"inspect", inspected_ == Quindle1Control::kSum ? "Sum" : "N"});
      if (const auto row = inspectorWindow_.ChosenStep()) given.push_back({"row", std::to_string(*row + 1)});
    }
    return RunCommandLine(Application->Title(), given);
  }

  void Inspect(const TEdit& edit, Quindle1Control control) {
    // Set before Show, so that a command line asked for from then on names this control.
    inspected_ = control;
    inspectorWindow_.Show(InspectQuindle1(last_.Get(), control, edit.Text()), last_.Steps(InspectQuindle1Step));
  }

  TForm1& form_;
  TInspectorWindowHolder inspectorWindow_;
  TLastRun<Quindle1Run> last_;
  bool ran_ = false;
  Quindle1Control inspected_ = Quindle1Control::kSum;
};

}  // namespace

void AttachInspector(TForm1& form, const RunArguments& run) {
  auto inspector = std::make_unique<TQuindle1Inspector>(form);
  // Captures the object, not the unique_ptr, which the next line moves from; `run` is copied
  // because the caller's may be a temporary.
  if (!run.given.empty()) Application->WhenShown([&kept = *inspector, run] { kept.Follow(run); });
  Application->Keep(std::move(inspector));
}
