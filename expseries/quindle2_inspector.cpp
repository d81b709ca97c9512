#include "quindle2_inspector.h"

#include <memory>
#include <string>

#include "fQuindle2.h"
#include "inspector/last_run.h"
#include "inspector_window/inspector_window_holder.h"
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
  explicit TQuindle2Inspector(TForm1& form) : form_(form), inspectorWindow_(form) {
    form.Button1->WatchClicks([this] { Noted(NumberFormat::kSingle); });
    form.Button2->WatchClicks([this] { Noted(NumberFormat::kDouble); });
    for (const InspectedEdit& inspected : kInspected) {
      TEdit& edit = *(form.*inspected.edit);
      AddInspectCommand(edit, [this, &edit, control = inspected.control] {
        if (inputsTooLong_)
          return inspectorWindow_.Show(NothingToShow(kTooLong), last_.Steps(InspectQuindle2Step));
        inspectorWindow_.Show(InspectQuindle2(last_.Get(), control, edit.Text(), DecimalSeparator()),
                      last_.Steps(InspectQuindle2Step));
      });
    }
  }

 private:
  // The inputs as the click's handler reads them. A pasted megabyte is not kept: the
  // window's memory stays that of the texts it shows.
  void Noted(NumberFormat precision) {
    std::string x = form_.EditX->Text(), eps = form_.EditEps->Text();
    inputsTooLong_ = x.size() > kLongestKept || eps.size() > kLongestKept;
    if (inputsTooLong_) return last_.Noted(nullptr);
    last_.Noted([precision, x = std::move(x), eps = std::move(eps), separator = DecimalSeparator()] {
      return RecordQuindle2Run(precision, x, eps, separator);
    });
  }

  static constexpr std::size_t kLongestKept = 65536;  // bytes of x or eps
  static constexpr const char* kTooLong =
      "the last run read an x or eps longer than the inspector keeps (65,536 bytes).";
  bool inputsTooLong_ = false;

  TForm1& form_;
  TInspectorWindowHolder inspectorWindow_;
  TLastRun<Quindle2Run> last_;
};

}  // namespace

void AttachInspector(TForm1& form) { Application->Keep(std::make_unique<TQuindle2Inspector>(form)); }
