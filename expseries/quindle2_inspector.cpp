#include "quindle2_inspector.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fQuindle2.h"
#include "inspector/last_run.h"
#include "inspector_window/inspector_window_holder.h"
#include "quindle2_inspection.h"

namespace {

// Each number that can be inspected, and its name on the command line and in a link.
struct InspectedEdit {
  TEdit* TForm1::*edit;
  Quindle2Control control;
  const char* name;
};
constexpr InspectedEdit kInspected[] = {
    {&TForm1::EditN, Quindle2Control::kN, "N"},          {&TForm1::EditSum, Quindle2Control::kSum, "Sum"},
    {&TForm1::EditE, Quindle2Control::kE, "E"},          {&TForm1::EditSumI, Quindle2Control::kSumI, "SumI"},
    {&TForm1::EditEI, Quindle2Control::kEI, "EI"},       {&TForm1::EditX, Quindle2Control::kX, "x"},
    {&TForm1::EditEps, Quindle2Control::kEps, "eps"},
};

// A number text written with the separator `typedWith`, as it reads under this one's: the
// two trade places, so that a text that was no number there is none here either.
std::string Localised(const std::string& text, const std::string& typedWith) {
  const char32_t here = DecimalSeparator();
  if (typedWith.size() != 1 || here > 0x7F || static_cast<char32_t>(typedWith[0]) == here) return text;
  std::string out = text;
  for (char& c : out) {
    if (c == typedWith[0]) c = static_cast<char>(here);
    else if (static_cast<char32_t>(c) == here) c = typedWith[0];
  }
  return out;
}

}  // namespace

const std::vector<RunOption> kQuindle2Options = {
    {"x", "TEXT", {}, false, "types TEXT into x"},
    {"eps", "TEXT", {}, false, "types TEXT into eps"},
    {"sep", "C", {".", ","}, false, "the decimal separator the texts were written with"},
    {"run", "P", {"single", "double"}, false, "presses Run Single or Run Double"},
    {"inspect", "NAME", {"x", "eps", "N", "Sum", "E", "SumI", "EI"}, false, "inspects that number"},
    {"row", "N", {}, false, "then chooses row N of the inspector's steps (from 1)"},
};

namespace {

class TQuindle2Inspector : public TObject {
 public:
  explicit TQuindle2Inspector(TForm1& form) : form_(form), inspectorWindow_(form) {
    form.Button1->WatchClicks([this] { Noted(NumberFormat::kSingle); });
    form.Button2->WatchClicks([this] { Noted(NumberFormat::kDouble); });
    const auto commandLine = [this] { return CommandLine(); };
    for (const InspectedEdit& inspected : kInspected) {
      TEdit& edit = *(form.*inspected.edit);
      AddInspectCommand(edit, [this, &edit, &inspected] { Inspect(edit, inspected); }, commandLine);
    }
    inspectorWindow_.SetCommandLine(commandLine);
  }

  void Follow(const RunArguments& run) {
    if (run.Has("x")) form_.EditX->SetText(Localised(run.Get("x"), run.Get("sep")));
    if (run.Has("eps")) form_.EditEps->SetText(Localised(run.Get("eps"), run.Get("sep")));
    if (!run.Has("run")) return;
    (run.Get("run") == "single" ? form_.Button1 : form_.Button2)->Click();
    for (const InspectedEdit& inspected : kInspected) {
      if (run.Get("inspect") != inspected.name) continue;
      Inspect(*(form_.*inspected.edit), inspected);
      if (const std::optional<long> row = run.Number("row")) inspectorWindow_.ChooseStep(static_cast<std::size_t>(*row - 1));
    }
  }

 private:
  // The inputs as the click's handler reads them. A pasted megabyte is not kept: the
  // window's memory stays that of the texts it shows.
  void Noted(NumberFormat precision) {
    std::string x = form_.EditX->Text(), eps = form_.EditEps->Text();
    inputsTooLong_ = x.size() > kLongestKept || eps.size() > kLongestKept;
    if (inputsTooLong_) {
      ran_.reset();
      return last_.Noted(nullptr);
    }
    ran_ = {precision, x, eps};
    last_.Noted([precision, x = std::move(x), eps = std::move(eps), separator = DecimalSeparator()] {
      return RecordQuindle2Run(precision, x, eps, separator);
    });
  }

  // The texts the last run read, its precision and the number inspected, as the options
  // that make them again; before a run, the texts as they stand.
  std::string CommandLine() const {
    std::vector<GivenOption> given;
    given.push_back({"x", ran_ ? ran_->x : form_.EditX->Text()});
    given.push_back({"eps", ran_ ? ran_->eps : form_.EditEps->Text()});
    if (DecimalSeparator() != U'.') given.push_back({"sep", ","});
    if (ran_) given.push_back({"run", ran_->precision == NumberFormat::kSingle ? "single" : "double"});
    if (ran_ && inspected_ && inspectorWindow_.IsOpen()) {
      given.push_back({"inspect", inspected_->name});
      if (const auto row = inspectorWindow_.ChosenStep()) given.push_back({"row", std::to_string(*row + 1)});
    }
    return RunCommandLine(Application->Title(), given);
  }

  void Inspect(const TEdit& edit, const InspectedEdit& inspected) {
    inspected_ = &inspected;
    const Quindle2Control control = inspected.control;
    if (inputsTooLong_) return inspectorWindow_.Show(NothingToShow(kTooLong), last_.Steps(InspectQuindle2Step));
    inspectorWindow_.Show(InspectQuindle2(last_.Get(), control, edit.Text(), DecimalSeparator()),
                          last_.Steps(InspectQuindle2Step));
  }

  static constexpr std::size_t kLongestKept = 65536;  // bytes of x or eps
  static constexpr const char* kTooLong =
      "the last run read an x or eps longer than the inspector keeps (65,536 bytes).";
  bool inputsTooLong_ = false;
  struct Ran {
    NumberFormat precision;
    std::string x, eps;
  };
  std::optional<Ran> ran_;
  const InspectedEdit* inspected_ = nullptr;

  TForm1& form_;
  TInspectorWindowHolder inspectorWindow_;
  TLastRun<Quindle2Run> last_;
};

}  // namespace

void AttachInspector(TForm1& form, const RunArguments& run) {
  auto inspector = std::make_unique<TQuindle2Inspector>(form);
  if (!run.given.empty()) Application->WhenShown([&kept = *inspector, run] { kept.Follow(run); });
  Application->Keep(std::move(inspector));
}
