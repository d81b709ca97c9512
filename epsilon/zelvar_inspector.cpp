/*
 * Ties the inspector window to the form. A click on the button notes how to redo the run, and
 * asking for a memo line inspects that run's record. Command-line options drive the same steps
 * once the form is shown, and the current state can be written back as such options. Lines and
 * rows count from 0 in the code and from 1 in the options.
 */
#include "zelvar_inspector.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fZelvar.h"
#include "inspector/last_run.h"
#include "inspector_window/inspector_window_holder.h"
#include "zelvar_inspection.h"

// The choices stand in the radio group's order, because a choice's position serves as the item
// index; precision must stay first, as it is read through kZelvarOptions[0].
const std::vector<RunOption> kZelvarOptions = {
    {"precision", "P", {"single", "double", "extended"}, false, "checks the precision"},
    {"run", "P", {"single", "double", "extended"}, false, "checks the precision and presses Run"},
    {"inspect-line", "N", {}, false, "inspects line N of the listing (from 1)"},
    {"row", "N", {}, false, "then chooses row N of the inspector's steps (from 1)"},
};

namespace {

class TZelvarInspector : public TObject {
 public:
  explicit TZelvarInspector(TForm1& form) : form_(form), inspectorWindow_(form) {
    form.Button1->WatchClicks([this] {
      ran_ = form_.RadioGroup1->ItemIndex();
      // Method and separator are captured by value at the click, so choosing another precision
      // later does not change what the noted run redoes.
      last_.Noted([method = EpsilonMethodAt(form_.RadioGroup1->ItemIndex()), separator = DecimalSeparator()] {
        return RecordZelvarRun(method, separator);
      });
    });
    const auto commandLine = [this] { return CommandLine(); };
    AddInspectCommand(*form.Memo1, [this] { InspectLine(std::max(0, form_.Memo1->CaretLine())); }, commandLine);
    inspectorWindow_.SetCommandLine(commandLine);
  }

  void Follow(const RunArguments& run) {
    const std::string precision = run.Has("run") ? run.Get("run") : run.Get("precision");
    for (int item = 0; item < 3; ++item)
      if (kZelvarOptions[0].choices[static_cast<std::size_t>(item)] == precision) form_.RadioGroup1->SetItemIndex(item);
    if (!run.Has("run")) return;
    form_.Button1->Click();
    const std::optional<long> line = run.Number("inspect-line");
    if (!line || *line > form_.Memo1->Lines()->Count()) return;
    InspectLine(static_cast<int>(*line - 1));
    if (const std::optional<long> row = run.Number("row")) inspectorWindow_.ChooseStep(static_cast<std::size_t>(*row - 1));
  }

 private:
  // The precision, the run made and the line inspected, as the options that make them again.
  std::string CommandLine() const {
    const auto name = [](int item) { return kZelvarOptions[0].choices[static_cast<std::size_t>(std::clamp(item, 0, 2))]; };
    std::vector<GivenOption> given;
    if (!ran_) {
      if (form_.RadioGroup1->ItemIndex() > 0) given.push_back({"precision", name(form_.RadioGroup1->ItemIndex())});
    } else {
      // Uses the item noted at the click, not the current selection, which may have changed since.
      given.push_back({"run", name(*ran_)});
      if (inspectorWindow_.IsOpen()) {
        given.push_back({"inspect-line", std::to_string(inspectedLine_ + 1)});
        if (const auto row = inspectorWindow_.ChosenStep()) given.push_back({"row", std::to_string(*row + 1)});
      }
    }
    return RunCommandLine(Application->Title(), given);
  }

  void InspectLine(int line) {
    inspectedLine_ = line;
    inspectorWindow_.Show(InspectZelvarLine(last_.Get(), line, (*form_.Memo1->Lines())[line]),
                          last_.Steps(InspectZelvarStep));
  }

  TForm1& form_;
  TInspectorWindowHolder inspectorWindow_;
  TLastRun<ZelvarRun> last_;
  std::optional<int> ran_;  // the precision's item the last run was made in
  int inspectedLine_ = 0;
};

}  // namespace

void AttachInspector(TForm1& form, const RunArguments& run) {
  auto inspector = std::make_unique<TZelvarInspector>(form);
  // The reference to the inspector outlives the move below, which passes on the pointer and leaves
  // the object in place; run is copied.
  if (!run.given.empty()) Application->WhenShown([&kept = *inspector, run] { kept.Follow(run); });
  Application->Keep(std::move(inspector));
}
