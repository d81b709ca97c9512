#include "application.h"

#include <algorithm>
#include <cstdio>

#include "application_title.h"
#include "decimal_separator.h"
#include "error_report.h"
#include "handler_call.h"
#include "window_system.h"

namespace {
TApplication theApplication;
}  // namespace

TApplication* const Application = &theApplication;

// Runs before main: the floating-point setting is in force before anything else happens.
TApplication::TApplication() { ApplyFloatingPointSetting(); }

TApplication::~TApplication() { Shutdown(); }

void TApplication::Initialize(int& argc, char** argv) {
  ApplyFloatingPointSetting();
  title_ = ApplicationTitle(window_system::Start(argc, argv));
  arguments_.assign(argv + std::min(argc, 1), argv + argc);
  started_ = true;
  window_system::PresentApplication(title_);
  FollowLocaleDecimalSeparator();
  SetErrorReport([this](const std::string& message) { ShowException(message); });
  ApplyFloatingPointSetting();  // whatever starting the window system did to the unit
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
  if (!mainForm_) {
    mainForm_ = form.get();
    mainForm_->SetOnClosed([] { window_system::Quit(0); });
  }
  forms_.push_back(std::move(form));
}

int TApplication::Run() {
  if (!mainForm_) return 0;
  mainForm_->Show();
  for (const std::function<void()>& then : whenShown_) then();
  whenShown_.clear();
  const int exitCode = window_system::RunLoop();
  Shutdown();
  return exitCode;
}

void TApplication::Shutdown() {
  mainForm_ = nullptr;
  while (!forms_.empty()) forms_.pop_back();
  kept_.clear();
  if (started_) window_system::Stop();
  started_ = false;
}

// The box takes the keyboard while it is up; afterwards the control that had the focus
// has it again, where the box waited for its closing (a browser's dialog gives it back
// itself).
void TApplication::ShowException(const std::string& message) const {
  TControl* focus = nullptr;
  for (const auto& form : forms_)
    if (form->Visible() && window_system::IsWindowActive(form->Native())) focus = form->FocusedControl();
  ShowErrorReport(title_, message);
  if (focus && window_system::PlatformCapabilities().errorBoxWaits) window_system::FocusControl(focus->Native());
}

std::optional<int> TApplication::Answer(const RunArguments& run, const std::vector<RunOption>& options) {
  if (run.error.empty() && !run.help) return std::nullopt;
  const bool error = !run.error.empty();
  const std::string text = error ? run.error + "\n" + title_ + " --help lists the options.\n" : RunUsage(title_, options);
  if (window_system::HasConsole()) std::fputs(text.c_str(), error ? stderr : stdout);
  else window_system::ShowErrorBox(title_, text, text);
  Shutdown();
  return error ? 2 : 0;
}
