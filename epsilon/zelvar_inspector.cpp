#include "zelvar_inspector.h"

#include <algorithm>
#include <memory>

#include "fZelvar.h"
#include "inspector/last_run.h"
#include "inspector_window/inspector_window_holder.h"
#include "zelvar_inspection.h"

namespace {

class TZelvarInspector : public TObject {
 public:
  explicit TZelvarInspector(TForm1& form) : form_(form), inspectorWindow_(form) {
    form.Button1->WatchClicks([this] {
      last_.Noted([method = EpsilonMethodAt(form_.RadioGroup1->ItemIndex()), separator = DecimalSeparator()] {
        return RecordZelvarRun(method, separator);
      });
    });
    AddInspectCommand(*form.Memo1, [this] { InspectLine(); });
  }

 private:
  void InspectLine() {
    const int line = std::max(0, form_.Memo1->CaretLine());
    inspectorWindow_.Show(InspectZelvarLine(last_.Get(), line, (*form_.Memo1->Lines())[line]),
                          last_.Steps(InspectZelvarStep));
  }

  TForm1& form_;
  TInspectorWindowHolder inspectorWindow_;
  TLastRun<ZelvarRun> last_;
};

}  // namespace

void AttachInspector(TForm1& form) { Application->Keep(std::make_unique<TZelvarInspector>(form)); }
