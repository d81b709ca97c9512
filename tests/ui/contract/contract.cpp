/*
 * Builds two forms and a table of cases, then works through the table one small move per tick. The
 * helpers before MakeCases turn a press, a focus change, a menu choice or an expected reading into
 * a ContractStep, whose closures receive the shared ContractContext. The ContractRun constructor
 * wires the commands and the first table's row selection to that context's log, so steps can judge
 * a press by the log, the menu, the focus or the clipboard. Tick acts and checks in separate
 * calls, and Finish records the outcome and moves on. The forms are created once, so text and
 * selections left by one case are still there in the next.
 */
#include "contract.h"

#include <algorithm>
#include <sstream>

#include "ui/window_system.h"

// The program's window: the kinds of control that take commands, and a table.
class TContractForm : public TForm {
 public:
  TEdit* Edit1;
  TMemo* Memo1;
  TTextView* Text1;
  TTable* Table1;
  static const TFormDescription<TContractForm> Description;
};

// The owned window a command opens, as the inspector is.
class TContractOwned : public TForm {
 public:
  // Passing the owner to TForm ties this window to the main form; the taskbar case depends on that
  // tie.
  explicit TContractOwned(TForm& owner) : TForm(&owner) {}
  TTextView* Text2;
  TTable* Table2;
  static const TFormDescription<TContractOwned> Description;
};

// The names are more than labels: Focus looks controls up by them, the commands write them to the
// log, and the cases compare against both, so a renamed control needs its expected strings changed
// too.
const TFormDescription<TContractForm> TContractForm::Description = {
    .Caption = "Contract", .Left = 40, .Top = 40, .Width = 448, .Height = 307,
    .Controls = {
        // Name     Field                    Left Top  Width Height  Text   OnClick  TabOrder
        {"Edit1",  &TContractForm::Edit1,     8,   8,  120,   21,   "0.1", nullptr, 0},
        {"Memo1",  &TContractForm::Memo1,     8,  40,  200,  120,   "",    nullptr, 1},
        {"Text1",  &TContractForm::Text1,   216,   8,  216,   60,   "",    nullptr, 2},
        {"Table1", &TContractForm::Table1,  216,  76,  216,  184,   "",    nullptr, 3},
    }};

// Text2 comes first in the tab order, and the cases expect the focus there once the window opens.
const TFormDescription<TContractOwned> TContractOwned::Description = {
    .Caption = "Owned", .Left = 500, .Top = 40, .Width = 300, .Height = 227,
    .Controls = {
        {"Text2",  &TContractOwned::Text2,    8,   8,  276,   60,   "",    nullptr, 0},
        {"Table2", &TContractOwned::Table2,   8,  76,  276,  112,   "",    nullptr, 1},
    }};

namespace {

using Steps = std::vector<ContractStep>;

// Looks in the main form first, then in the owned one. The name must belong to one of them,
// because the second result is dereferenced without a test; no name occurs in both, so the order
// does not affect the result.
TControl& Control(ContractContext& c, const std::string& name) {
  if (TControl* control = c.form->FindControl(name)) return *control;
  return *c.owned->FindControl(name);
}

UserPress Ctrl(char letter, bool shift = false) { return {UserKey::Letter, letter, true, shift}; }
const UserPress kEscape{UserKey::Escape};
const UserPress kMenuKey{UserKey::Menu};
const UserPress kShiftF10{UserKey::F10, 0, false, true};
const UserPress kDown{UserKey::Down};
const UserPress kUp{UserKey::Up};
const UserPress kEnter{UserKey::Enter};

// The name is captured by value because the step outlives this call. The control is looked up only
// when the step runs, since the table of cases holds no pointers to the forms.
ContractStep Focus(const std::string& name) {
  return {"the focus in " + name, [name](ContractContext& c) { c.driver.Focus(Control(c, name)); },
          [name](ContractContext& c) { return c.driver.FocusedControl() == name; }};
}

// An empty `holds` is allowed here: the step then passes on the tick after the press, and a later
// step has to show the effect.
ContractStep Press(UserPress press, const std::string& what, std::function<bool(ContractContext&)> holds) {
  return {what, [press](ContractContext& c) { c.driver.Press(press); }, std::move(holds)};
}

std::function<bool(ContractContext&)> Logged(std::vector<std::string> expected) {
  return [expected](ContractContext& c) { return c.log == expected; };
}

// Items must match in order, number and enabled state, except that a disabled Undo is turned into
// an enabled one first. Expected lists must therefore write Undo without the "~".
std::function<bool(ContractContext&)> MenuShows(std::vector<std::string> expected) {
  return [expected](ContractContext& c) {
    std::vector<std::string> shown = c.driver.ShownMenu();
    // Whether Undo is offered depends on the platform's own history of the field.
    for (std::string& item : shown)
      if (item == "~Undo\tCtrl+Z") item = "Undo\tCtrl+Z";
    return shown == expected;
  };
}

// A table's entries: Copy (the selected row), the
// whole table copied, and saved.
std::vector<std::string> TableMenu() { return {"Copy\tCtrl+C", "Copy table\t", "-", "Save table...\t"}; }

bool NoMenu(ContractContext& c) { return c.driver.ShownMenu().empty(); }

// The step passes only when the menu has gone and `holds` is true as well. Unlike in Press,
// `holds` must not be empty, since calling an empty std::function throws; a case with nothing more
// to check passes a function returning true.
ContractStep Choose(const std::string& caption, const std::string& what, std::function<bool(ContractContext&)> holds) {
  return {what, [caption](ContractContext& c) { c.driver.Choose(caption); },
          [holds](ContractContext& c) { return NoMenu(c) && holds(c); }};
}

// Has no action and only waits, so a copy that arrives some ticks later still counts. The
// clipboard is cleared before each case, so text copied by an earlier case cannot satisfy it.
ContractStep Clipboard(const std::string& expected) {
  return {"the clipboard holds \"" + expected + "\"", {}, [expected](ContractContext& c) { return c.driver.Clipboard() == expected; }};
}

// Three lines written as a run writes them, each with its line break.
ContractStep AfterARun() {
  return {"a run's listing in Memo1", [](ContractContext& c) {
            c.form->Memo1->Lines()->Clear();
            for (const char* line : {"1", "0.5", "0.25"}) c.form->Memo1->Lines()->Add(line);
          },
          {}};
}

// An error reported as a handler's escaped error is; the step holds while the box is up
// (from within its own loop where the platform's boxes wait).
ContractStep ErrorBox() {
  return {"an error box shown", [](ContractContext&) { Application->ShowException("Invalid floating point operation"); },
          [](ContractContext& c) { return c.driver.ErrorBoxShown(); }};
}

// The edit entries, then the command.
std::vector<std::string> EditableMenu() {
  // Cut and Copy are expected disabled, so this list fits only a field with nothing selected.
  std::vector<std::string> items{"Undo\tCtrl+Z", "-", "~Cut\tCtrl+X", "~Copy\tCtrl+C"};
  if (window_system::PlatformCapabilities().menuPastes) items.push_back("Paste\tCtrl+V");
  for (const char* item : {"-", "Select All\tCtrl+A", "-", "Inspect\tCtrl+I"}) items.push_back(item);
  return items;
}

// A case must set up for itself whatever text, selection or focus it relies on, because the
// preparation in Tick resets none of these.
std::vector<ContractCase> MakeCases() {
  return {
      {"Ctrl+I right after a run inspects the last listed line",
       {Focus("Memo1"), AfterARun(), Press(Ctrl('I'), "line 2 inspected", Logged({"Inspect Memo1 line 2"}))}},
      {"Ctrl+I after moving the caret up inspects the caret's line",
       {Focus("Memo1"), AfterARun(), Press(kUp, "up once", {}), Press(kUp, "up twice", {}),
        Press(Ctrl('I'), "line 1 inspected", Logged({"Inspect Memo1 line 1"}))}},
      {"Ctrl+I in an empty memo inspects line 0",
       {Focus("Memo1"), {"Memo1 emptied", [](ContractContext& c) { c.form->Memo1->Lines()->Clear(); }, {}},
        Press(Ctrl('I'), "line 0 inspected", Logged({"Inspect Memo1 line 0"}))}},
      {"Ctrl+I in an edit gives its command and opens the owned window",
       {Focus("Edit1"), Press(Ctrl('I'), "Edit1 inspected, the owned window up", [](ContractContext& c) {
          return c.log == std::vector<std::string>{"Inspect Edit1"} && c.owned->Visible();
        })}},
      {"Ctrl+Shift+I gives no command",
       {Focus("Edit1"), Press(Ctrl('I', true), "Ctrl+Shift+I pressed", {}),
        Press(Ctrl('I'), "only the Ctrl+I after it inspected", Logged({"Inspect Edit1"}))}},
      {"the Menu key opens an edit's menu: the edit entries, then the command",
       {Focus("Edit1"), Press(kMenuKey, "the edit's menu shown", MenuShows(EditableMenu())),
        Choose("Inspect", "Inspect chosen", Logged({"Inspect Edit1"}))}},
      {"Shift+F10 opens a memo's menu; Escape closes it and the focus stays",
       {Focus("Memo1"), AfterARun(), Press(kShiftF10, "the memo's menu shown", MenuShows(EditableMenu())),
        Press(kEscape, "the menu closed, nothing given", [](ContractContext& c) {
          return NoMenu(c) && c.log.empty() && c.driver.FocusedControl() == "Memo1";
        })}},
      {"a read-only text's menu: Copy and Select All, then the command",
       {Focus("Text1"),
        Press(kShiftF10, "the text's menu shown",
              MenuShows({"~Copy\tCtrl+C", "-", "Select All\tCtrl+A", "-", "Inspect\tCtrl+I"})),
        Press(kEscape, "the menu closed", NoMenu)}},
      {"a table's menu: Copy, which copies the selected row",
       {{"row 0 selected by the program", [](ContractContext& c) { c.form->Table1->Select(0); }, {}},
        Focus("Table1"), Press(kShiftF10, "the table's menu shown", MenuShows(TableMenu())),
        Choose("Copy", "Copy chosen", [](ContractContext&) { return true; }), Clipboard("0\tzero")}},
      {"a table's menu: Copy table, which copies the titles and every row",
       {Focus("Table1"), Press(kShiftF10, "the table's menu shown", MenuShows(TableMenu())),
        Choose("Copy table", "Copy table chosen", [](ContractContext&) { return true; }),
        Clipboard("n\tword\n0\tzero\n1\tone\n2\ttwo\n3\tthree\n4\tfour\n")}},
      {"a right click on a memo's line puts the caret there for the command",
       {Focus("Memo1"), AfterARun(),
        {"a right click on line 1",
         [](ContractContext& c) {
           const int row = window_system::LineHeight(c.form->Memo1->Native());
           c.driver.RightClick(*c.form->Memo1, 6, row + row / 2 + 3);
         },
         MenuShows(EditableMenu())},
        Choose("Inspect", "line 1 inspected", Logged({"Inspect Memo1 line 1"}))}},
      {"Select All, then Copy, in an edit's menu copy its whole text",
       {{"Edit1 holds 0.1", [](ContractContext& c) { c.form->Edit1->SetText("0.1"); }, {}}, Focus("Edit1"),
        Press(kShiftF10, "the edit's menu shown", MenuShows(EditableMenu())),
        Choose("Select All", "all of it selected",
               [](ContractContext& c) {
                 const auto selection = window_system::Selection(c.form->Edit1->Native());
                 // The text "0.1" has three characters, so a full selection runs from 0 to 3.
                 return selection.start == 0 && selection.end == 3;
               }),
        Press(kShiftF10, "Copy offered", [](ContractContext& c) {
          const auto shown = c.driver.ShownMenu();
          // Looks for the enabled form of Copy only; without a selection the item would read
          // "~Copy".
          return std::find(shown.begin(), shown.end(), "Copy\tCtrl+C") != shown.end();
        }),
        Choose("Copy", "Copy chosen", [](ContractContext&) { return true; }), Clipboard("0.1")}},
      {"a table's rows selected by keyboard, Ctrl+C copies the row",
       {{"row 1 selected by the program", [](ContractContext& c) { c.form->Table1->Select(1); }, {}},
        Focus("Table1"),
        Press(kDown, "row 2 selected, told once", [](ContractContext& c) {
          // The exact log also shows that selecting row 1 from the program reported nothing:
          // otherwise "Selected 1" would come first.
          return c.log == std::vector<std::string>{"Selected 2"} && c.form->Table1->Selected() == 2u;
        }),
        Press(Ctrl('C'), "Ctrl+C pressed", {}), Clipboard("2\ttwo")}},
      {"the owned window's close box hides it and the focus returns where it was opened",
       {Focus("Memo1"), AfterARun(),
        Press(Ctrl('I'), "the owned window up, the focus in it", [](ContractContext& c) {
          return c.owned->Visible() && c.driver.FocusedControl() == "Text2";
        }),
        {"its close box clicked", [](ContractContext& c) { c.driver.CloseBox(*c.owned); },
         [](ContractContext& c) { return !c.owned->Visible() && c.driver.FocusedControl() == "Memo1"; }}}},
      {"the owned window goes to the taskbar with its owner and comes back with it",
       {Focus("Edit1"), Press(Ctrl('I'), "the owned window up", [](ContractContext& c) { return c.owned->Visible(); }),
        {"the owner sent to the taskbar", [](ContractContext& c) { c.minimises = c.driver.Minimise(*c.form); },
         [](ContractContext& c) { return c.owned->Visible() != c.minimises; }},
        {"the owner brought back", [](ContractContext& c) { c.driver.Restore(*c.form); },
         [](ContractContext& c) { return c.owned->Visible() && c.form->Visible(); }}}},
      {"an error box: once it is closed, the focus is where it was",
       {Focus("Memo1"), AfterARun(), ErrorBox(), Press(kEnter, "the box closed, the focus back in Memo1", [](ContractContext& c) {
          return !c.driver.ErrorBoxShown() && c.driver.FocusedControl() == "Memo1";
        })}},
      {"an error box over the owned window: the focus back in it",
       {Focus("Edit1"), Press(Ctrl('I'), "the owned window up", [](ContractContext& c) { return c.owned->Visible(); }),
        Focus("Table2"), ErrorBox(), Press(kEnter, "the box closed, the focus back in Table2", [](ContractContext& c) {
          return !c.driver.ErrorBoxShown() && c.owned->Visible() && c.driver.FocusedControl() == "Table2";
        })}},
      {"Escape in the owned window hides it and the focus returns where it was opened",
       {Focus("Edit1"), Press(Ctrl('I'), "the owned window up", [](ContractContext& c) { return c.owned->Visible(); }),
        Press(kEscape, "hidden, the focus back in Edit1", [](ContractContext& c) {
          return !c.owned->Visible() && c.driver.FocusedControl() == "Edit1";
        })}},
  };
}

}  // namespace

const std::vector<ContractCase>& ContractCases() {
  // Built on the first call and kept unchanged, so the references Tick holds to a case's steps
  // stay valid while an action ticks on inside it.
  static const std::vector<ContractCase> cases = MakeCases();
  return cases;
}

ContractRun::ContractRun(ContractDriver& driver) : context_{driver, nullptr, nullptr, {}} {
  ContractContext& c = context_;
  Application->CreateForm(c.form);
  // Must follow the main form's creation, because the owner is passed by reference from the
  // pointer just filled.
  Application->CreateForm(c.owned, *c.form);
  driver.Forms = {c.form, c.owned};
  std::vector<std::vector<std::string>> rows;
  // The size is read before the row is added, so it serves as the row's index: "0" goes with
  // "zero", "4" with "four".
  for (const char* word : {"zero", "one", "two", "three", "four"}) rows.push_back({std::to_string(rows.size()), word});
  c.form->Table1->SetRows({"n", "word"}, rows);
  // The handlers keep a reference to this object's context_, so the run must stay in place for as
  // long as the forms can call them.
  c.form->Table1->SetOnRowSelected([&c](std::size_t row) { c.log.push_back("Selected " + std::to_string(row)); });
  c.owned->Table2->SetRows({"n", "word"}, rows);
  c.form->Text1->SetText("A read-only text");
  c.owned->Text2->SetText("The owned window's text");
  // The list's type is spelled out because the three pointers have different types, from which no
  // common element type would be deduced.
  for (TControl* control : std::initializer_list<TControl*>{c.form->Edit1, c.form->Memo1, c.form->Text1}) {
    control->SetCommands({{"Inspect", 'I', [&c, control] {
                             std::string entry = "Inspect " + control->Name();
                             if (control == c.form->Memo1) entry += " line " + std::to_string(c.form->Memo1->CaretLine());
                             c.log.push_back(entry);
                             c.owned->ShowBeside(*c.form);
                           }}});
  }
  c.form->Show();
}

// Before every case: no menu, the owned window hidden, nothing logged or copied.
bool ContractRun::Tick() {
  // A small state machine: step_ 0 is the preparation and step_ n is steps[n - 1], while acted_
  // tells whether the current one has acted and is now being checked. After the last case
  // finishes, this still returns true once, and the next call returns false.
  const std::vector<ContractCase>& cases = ContractCases();
  if (case_ >= cases.size()) return false;
  ContractContext& c = context_;
  const std::vector<ContractStep>& steps = cases[case_].steps;
  if (step_ == 0 && !acted_) {
    acted_ = true;
    waited_ = 0;
    if (!NoMenu(c)) c.driver.Press(kEscape);
    if (c.owned->Visible()) c.owned->Close();
    return true;
  }
  if (step_ == 0) {
    if (NoMenu(c) && !c.owned->Visible()) {
      // Cleared only once the menu and the window are gone, so that nothing reported while they
      // close counts for the new case.
      c.log.clear();
      c.driver.ClearClipboard();
      step_ = 1;
      acted_ = false;
    } else if (++waited_ > kPatience) {
      // The case fails without running any of its steps, and the next one tries the same clean-up
      // again.
      Finish(false, "the menu or the owned window did not close; " + State());
    }
    return true;
  }
  const ContractStep& step = steps[step_ - 1];
  if (!acted_) {
    // Both are set before the action because it may call Tick again from its own loop: that inner
    // call must find the step acted on and check it, not act a second time.
    acted_ = true;
    waited_ = 0;
    if (step.act) step.act(c);  // may tick on inside, from a menu's or a box's loop
    // Nothing is checked after the action, since inner ticks may already have moved step_ or even
    // case_ on.
    return true;
  }
  if (!step.holds || step.holds(c)) {
    acted_ = false;
    // With three steps, step_ passes through 1, 2 and 3, and reaching 4 ends the case.
    if (++step_ > steps.size()) Finish(true, "");
  } else if (++waited_ > kPatience) {
    Finish(false, "\"" + step.what + "\" did not hold; " + State());
  }
  return true;
}

// The name is read before case_ advances. Resetting step_ and acted_ sends the next tick into the
// preparation of the following case, so a failure does not stop the run.
void ContractRun::Finish(bool passed, const std::string& why) {
  log_ += context_.driver.Backend() + ": " + ContractCases()[case_].name + ": " + (passed ? "ok" : "FAILED: " + why) + "\n";
  if (!passed) ++failures_;
  ++case_;
  step_ = 0;
  acted_ = false;
  if (case_ == ContractCases().size())
    log_ += context_.driver.Backend() + ": " + std::to_string(Cases()) + " cases, " + std::to_string(failures_) +
            " failed\n";
}

// Taken at the moment of failure, before the next case's preparation clears the log and the
// clipboard. The caret line is Memo1's, whichever control the case was about.
std::string ContractRun::State() const {
  ContractContext& c = const_cast<ContractContext&>(context_);
  std::ostringstream state;
  state << "log [";
  for (const std::string& entry : c.log) state << entry << "; ";
  state << "], menu [";
  for (const std::string& item : c.driver.ShownMenu()) state << item << "; ";
  state << "], focus " << c.driver.FocusedControl() << ", caret line " << c.form->Memo1->CaretLine()
        << ", clipboard \"" << c.driver.Clipboard() << "\", owned " << (c.owned->Visible() ? "shown" : "hidden");
  return state.str();
}
