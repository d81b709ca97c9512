#include "quindle2_inspector.h"

#include <memory>

#include "fQuindle2.h"
#include "inspector_window/inspector_session.h"
#include "inspector_window/last_run.h"
#include "quindle2_inspection.h"

namespace {

struct InspectedEdit {
  TEdit* TForm1::*edit;
  Quindle2Control control;
};
constexpr InspectedEdit kInspected[] = {
    {&TForm1::EditN, Quindle2Control::kN},       {&TForm1::EditSum, Quindle2Control::kSum},
    {&TForm1::EditE, Quindle2Control::kE},       {&TForm1::EditSumI, Quindle2Control::kSumI},
    {&TForm1::EditEI, Quindle2Control::kEI},     {&TForm1::EditX, Quindle2Control::kX},
    {&TForm1::EditEps, Quindle2Control::kEps},
};

class TQuindle2Inspector : public TObject {
 public:
  explicit TQuindle2Inspector(TForm1& form) : form_(form), session_(form) {
    form.Button1->WatchClicks([this] { Noted(NumberFormat::kSingle); });
    form.Button2->WatchClicks([this] { Noted(NumberFormat::kDouble); });
    for (const InspectedEdit& inspected : kInspected) {
      TEdit& edit = *(form.*inspected.edit);
      AddInspectCommand(edit, [this, &edit, control = inspected.control] {
        session_.Show(InspectQuindle2(last_.Get(), control, edit.Text(), DecimalSeparator()),
                      last_.Steps(InspectQuindle2Step));
      });
    }
  }

 private:
  // The inputs as the click's handler reads them.
  void Noted(NumberFormat precision) {
    last_.Noted([precision, x = form_.EditX->Text(), eps = form_.EditEps->Text(), separator = DecimalSeparator()] {
      return RecordQuindle2Run(precision, x, eps, separator);
    });
  }

  TForm1& form_;
  TInspectorSession session_;
  TLastRun<Quindle2Run> last_;
};

}  // namespace

void AttachInspector(TForm1& form) { Application->Keep(std::make_unique<TQuindle2Inspector>(form)); }
