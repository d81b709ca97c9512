#include "quindle1_inspector.h"

#include <memory>
#include <optional>

#include "fQuindle1.h"
#include "inspector_window/inspector_session.h"
#include "quindle1_inspection.h"

namespace {

// A click on "Run Single" reads only the separator; the run is recorded when first
// inspected, so that a click costs no more than before.
class TQuindle1Inspector : public TObject {
 public:
  explicit TQuindle1Inspector(TForm1& form) : session_(form) {
    form.Button1->WatchClicks([this] {
      separator_ = DecimalSeparator();
      run_.reset();
    });
    AddInspectCommand(*form.Edit1, [this, &form] { Inspect(*form.Edit1, Quindle1Control::kN); });
    AddInspectCommand(*form.Edit2, [this, &form] { Inspect(*form.Edit2, Quindle1Control::kSum); });
  }

 private:
  void Inspect(const TEdit& edit, Quindle1Control control) {
    if (!run_ && separator_) run_ = RecordQuindle1Run(*separator_);
    session_.Show(InspectQuindle1(run_, control, edit.Text()), [this](std::size_t row) {
      return run_ ? InspectQuindle1Step(*run_, row) : NothingToShow("There is no run to show.");
    });
  }

  TInspectorSession session_;
  std::optional<char32_t> separator_;
  std::optional<Quindle1Run> run_;
};

}  // namespace

void AttachInspector(TForm1& form) { Application->Keep(std::make_unique<TQuindle1Inspector>(form)); }
