#include "quindle2_inspector.h"

#include <memory>
#include <optional>
#include <string>

#include "fQuindle2.h"
#include "inspector_window/inspector_session.h"
#include "quindle2_inspection.h"

namespace {

// What a click on a run button read, kept so that the run can be recorded when first
// inspected: the window holds nothing between clicks, and a click costs no more than before.
struct Quindle2Inputs {
  NumberFormat precision;
  std::string x, eps;
  char32_t separator;
};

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
    form.Button1->WatchClicks([this] { Note(NumberFormat::kSingle); });
    form.Button2->WatchClicks([this] { Note(NumberFormat::kDouble); });
    for (const InspectedEdit& inspected : kInspected) {
      TEdit& edit = *(form.*inspected.edit);
      AddInspectCommand(edit, [this, &edit, control = inspected.control] { Inspect(edit, control); });
    }
  }

 private:
  void Note(NumberFormat precision) {
    inputs_ = Quindle2Inputs{precision, form_.EditX->Text(), form_.EditEps->Text(), DecimalSeparator()};
    run_.reset();
  }

  const std::optional<Quindle2Run>& Run() {
    if (!run_ && inputs_) run_ = RecordQuindle2Run(inputs_->precision, inputs_->x, inputs_->eps, inputs_->separator);
    return run_;
  }

  void Inspect(const TEdit& edit, Quindle2Control control) {
    session_.Show(InspectQuindle2(Run(), control, edit.Text(), DecimalSeparator()), [this](std::size_t row) {
      return run_ ? InspectQuindle2Step(*run_, row) : NothingToShow("There is no run to show.");
    });
  }

  TForm1& form_;
  TInspectorSession session_;
  std::optional<Quindle2Inputs> inputs_;
  std::optional<Quindle2Run> run_;
};

}  // namespace

void AttachInspector(TForm1& form) { Application->Keep(std::make_unique<TQuindle2Inspector>(form)); }
