#pragma once
// The application object: starts the window system, owns the forms, runs the message loop
// and reports the errors that escape handlers. A program's main block is nothing but
//
//   Application->Initialize(argc, argv);
//   Application->CreateForm(Form1);
//   return Application->Run();
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "form.h"
#include "numeric/fp_setting.h"
#include "run_arguments.h"

class TApplication {
 public:
  TApplication();
  ~TApplication();

  // Starts the window system, derives the title, reads the decimal separator, hands the
  // error report to the handler calls and applies the floating-point setting.
  // `argc` must outlive the application, as some window systems require.
  void Initialize(int& argc, char** argv);

  // Creates a form of class Form from Form::Description and stores it in `reference`.
  // The first form created becomes the main form.
  template <class Form>
  void CreateForm(Form*& reference);
  // Creates a form owned by `owner`: Form's constructor takes the owner.
  template <class Form>
  void CreateForm(Form*& reference, TForm& owner);

  // Runs `then` once Run has shown the main form, before the loop: what the command line
  // asks for is done in a window the user sees.
  void WhenShown(std::function<void()> then) { whenShown_.push_back(std::move(then)); }
  // Shows the main form and runs the message loop until the main form is closed; then
  // destroys the forms and the window system. Returns the exit code, 0.
  int Run();
  // Destroys every form, the last created first (an owned form before its owner), and
  // the window system; Run ends with it. For tests that drive
  // the forms without running the loop.
  void Shutdown();

  // Keeps `object`, which serves the forms from outside them (the inspector of a program's
  // window), until the forms are gone.
  void Keep(std::unique_ptr<TObject> object) { kept_.push_back(std::move(object)); }

  const std::string& Title() const { return title_; }
  // The command line's arguments after the program's name, those of the window system
  // taken out.
  const std::vector<std::string>& Arguments() const { return arguments_; }
  // A command line that asks for the list of options, or is wrong, ends the program: the
  // list or the error is shown (on the console where the program has one, else in a box)
  // and the exit code returned, 0 or 2, with everything shut down. Nothing otherwise.
  std::optional<int> Answer(const RunArguments& run, const std::vector<RunOption>& options);
  TForm* MainForm() const { return mainForm_; }
  // The error report of an escaped error, captioned with the title; the focus is where it
  // was once the box is closed.
  void ShowException(const std::string& message) const;

 private:
  void Adopt(std::unique_ptr<TForm> form);

  std::string title_;
  std::vector<std::string> arguments_;
  std::vector<std::function<void()>> whenShown_;
  std::vector<std::unique_ptr<TForm>> forms_;
  std::vector<std::unique_ptr<TObject>> kept_;
  TForm* mainForm_ = nullptr;
  bool started_ = false;
};

extern TApplication* const Application;

template <class Form>
void TApplication::CreateForm(Form*& reference, TForm& owner) {
  FloatingPointSettingGuard keepSetting;
  auto form = std::make_unique<Form>(owner);
  reference = form.get();
  form->Load(Form::Description);
  Adopt(std::move(form));
}

template <class Form>
void TApplication::CreateForm(Form*& reference) {
  FloatingPointSettingGuard keepSetting;  // nothing done for a window may change the arithmetic
  auto form = std::make_unique<Form>();  // value-initialised: every control field starts null
  reference = form.get();
  form->Load(Form::Description);
  Adopt(std::move(form));
}
