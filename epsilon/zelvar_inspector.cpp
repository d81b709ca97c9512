#include "zelvar_inspector.h"

#include <memory>
#include <optional>

#include "fZelvar.h"
#include "inspector_window/inspector_session.h"
#include "zelvar_inspection.h"

namespace {

// What a click on "Run" read, kept so that the run can be recorded when first inspected:
// the window holds nothing between clicks, and a click costs no more than before.
struct ZelvarInputs {
  EpsilonMethod method;
  char32_t separator;
};

class TZelvarInspector : public TObject {
 public:
  explicit TZelvarInspector(TForm1& form) : form_(form), session_(form) {
    form.Button1->WatchClicks([this] {
      inputs_ = ZelvarInputs{form_.RadioGroup1->ItemIndex(), DecimalSeparator()};
      run_.reset();
    });
    AddInspectCommand(*form.Memo1, [this] { InspectLine(); });
  }

 private:
  const std::optional<ZelvarRun>& Run() {
    if (!run_ && inputs_) run_ = RecordZelvarRun(inputs_->method, inputs_->separator);
    return run_;
  }

  void InspectLine() {
    const int line = std::max(0, form_.Memo1->CaretLine());
    session_.Show(InspectZelvarLine(Run(), line, (*form_.Memo1->Lines())[line]), [this](std::size_t row) {
      return run_ ? InspectZelvarStep(*run_, row) : NothingToShow("There is no run to show.");
    });
  }

  TForm1& form_;
  TInspectorSession session_;
  std::optional<ZelvarInputs> inputs_;
  std::optional<ZelvarRun> run_;
};

}  // namespace

void AttachInspector(TForm1& form) { Application->Keep(std::make_unique<TZelvarInspector>(form)); }
