#include "application.h"

#include "application_title.h"
#include "decimal_separator.h"
#include "desktop_identity.h"
#include "error_report.h"
#include "numeric/fp_setting.h"

namespace {
TApplication theApplication;
}  // namespace

TApplication* const Application = &theApplication;

// Runs before main: the floating-point setting is in force before anything else happens.
TApplication::TApplication() { ApplyFloatingPointSetting(); }

TApplication::~TApplication() { Shutdown(); }

void TApplication::Initialize(int& argc, char** argv) {
  ApplyFloatingPointSetting();
  if (!QApplication::instance()) qtApplication_ = std::make_unique<QApplication>(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);  // only the main form's closing ends the loop
  title_ = ApplicationTitle(QCoreApplication::applicationFilePath().toStdString());
  PresentToDesktop(title_);
  FollowLocaleDecimalSeparator();
  ApplyFloatingPointSetting();  // whatever starting Qt did to the unit
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
  if (!mainForm_) {
    mainForm_ = form.get();
    mainForm_->SetOnClosed([] { QCoreApplication::exit(0); });
  }
  forms_.push_back(std::move(form));
}

int TApplication::Run() {
  if (!mainForm_) return 0;
  mainForm_->Show();
  const int exitCode = QApplication::exec();
  Shutdown();
  return exitCode;
}

void TApplication::Shutdown() {
  mainForm_ = nullptr;
  forms_.clear();
  qtApplication_.reset();
}

void TApplication::ShowException(const std::string& message) const {
  ShowErrorReport(title_, message);
}
