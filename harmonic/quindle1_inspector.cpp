#include "quindle1_inspector.h"

#include <memory>

#include "fQuindle1.h"
#include "inspector/last_run.h"
#include "inspector_window/inspector_window_holder.h"
#include "quindle1_inspection.h"

namespace {

class TQuindle1Inspector : public TObject {
 public:
  explicit TQuindle1Inspector(TForm1& form) : inspectorWindow_(form) {
    form.Button1->WatchClicks([this] {
      last_.Noted([separator = DecimalSeparator()] { return RecordQuindle1Run(separator); });
    });
    AddInspectCommand(*form.Edit1, [this, &form] { Inspect(*form.Edit1, Quindle1Control::kN); });
    AddInspectCommand(*form.Edit2, [this, &form] { Inspect(*form.Edit2, Quindle1Control::kSum); });
  }

 private:
  void Inspect(const TEdit& edit, Quindle1Control control) {
    inspectorWindow_.Show(InspectQuindle1(last_.Get(), control, edit.Text()), last_.Steps(InspectQuindle1Step));
  }

  TInspectorWindowHolder inspectorWindow_;
  TLastRun<Quindle1Run> last_;
};

}  // namespace

void AttachInspector(TForm1& form) { Application->Keep(std::make_unique<TQuindle1Inspector>(form)); }
