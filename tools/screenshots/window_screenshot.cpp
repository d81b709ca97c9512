// Saves a picture of one program's window after a run, for the README: creates the real
// form, works its controls as a user would, and grabs the window. Each step after the
// picture's path names a control: alone it is clicked; "Name:Keys" gives it the focus and
// types the key sequence.
//   zelvar_screenshot docs/screenshots/zelvar.png Button1 Memo1:Ctrl+End
// Built once per program; FORM_HEADER names the program's form unit.
#include <QKeySequence>
#include <QTest>
#include <cstdio>
#include <string>
#include <vector>

#include FORM_HEADER

namespace {

// Clicks a control, or with "Name:Keys" types the keys into it.
bool Work(const std::string& step) {
  const std::string name = step.substr(0, step.find(':'));
  TControl* control = Form1->FindControl(name);
  if (!control) {
    std::fprintf(stderr, "no control named %s\n", name.c_str());
    return false;
  }
  if (name == step) {
    QTest::mouseClick(control->Widget(), Qt::LeftButton);
  } else {
    const QString keys = QString::fromStdString(step.substr(name.size() + 1));
    control->Widget()->setFocus();
    QTest::keySequence(control->Widget(), QKeySequence(keys));
  }
  return true;
}

bool ShowWorkAndGrab(const std::vector<std::string>& steps, const QString& picture) {
  Application->CreateForm(Form1);
  Form1->Show();
  if (!QTest::qWaitForWindowExposed(Form1->Window())) return false;
  for (const std::string& step : steps)
    if (!Work(step)) return false;
  return Form1->Window()->grab().save(picture);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s picture.png [control | control:keys]...\n", argv[0]);
    return 2;
  }
  const QString picture = QString::fromLocal8Bit(argv[1]);
  const std::vector<std::string> steps(argv + 2, argv + argc);

  Application->Initialize(argc, argv);
  const bool saved = ShowWorkAndGrab(steps, picture);
  Application->Shutdown();
  return saved ? 0 : 1;
}
