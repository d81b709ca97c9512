// The contract on the headless backend: the user's input handed to the backend's records
// as normalised keys and menu requests, as a window system would report them.
#include <gtest/gtest.h>

#include <iostream>

#include "contract.h"
#include "ui/headless/headless_access.h"

namespace {

// Feeds the user's input straight into the headless backend's records and reads the menu,
// clipboard and focus back from them. The test ticks a ContractRun over this driver until a tick
// returns false, then expects no failures. While an error box is up the ticks come from the box
// loop instead, which is taken away again before the run it refers to is destroyed.
class HeadlessDriver : public ContractDriver {
 public:
  std::string Backend() const override { return "headless"; }

  void Focus(TControl& control) override {
    control.Native().window->focus = &control.Native();
    headless::ActiveWindow() = control.Native().window;
  }

  // Keys no layer rule takes do what the controls would: move the caret, select a row,
  // select all; Escape closes a menu, or goes to the window; Enter closes an error box.
  void Press(UserPress press) override {
    namespace ws = window_system;
    // A shown box takes every key: Enter or Escape closes it, and anything else is dropped before
    // it can reach a menu or a control.
    if (headless::BoxShown()) {
      if (press.key == UserKey::Enter || press.key == UserKey::Escape) headless::CloseBox();
      return;
    }
    if (headless::OpenMenu() && press.key == UserKey::Escape) return Dismiss();
    const unsigned modifiers = (press.ctrl ? unsigned{ws::kCtrl} : 0u) | (press.shift ? unsigned{ws::kShift} : 0u);
    // Up, Down and Enter all become Other here, so the switch further down tells them apart by
    // press.key.
    const ws::Key key = press.key == UserKey::Letter ? ws::Key::Letter
                        : press.key == UserKey::Escape ? ws::Key::Escape
                        : press.key == UserKey::Menu   ? ws::Key::Menu
                        : press.key == UserKey::F10    ? ws::Key::F10
                                                       : ws::Key::Other;
    NativeControl* focus = Focused();
    // True from PressKey means the layer took the key, so the control's own default below must not
    // happen as well.
    if (!focus || headless::PressKey(*focus, {key, press.letter, modifiers})) return;
    const std::string& text = focus->text;
    switch (press.key) {
      case UserKey::Up: {
        const int caret = focus->selection.start;
        // The search starts before the caret, as a newline at the caret ends the current line. For
        // "a\nb\nc" and caret 4, lineStart is 3, previous is 1 and the caret goes to 2: the start
        // of the line above, not the same column.
        const std::size_t lineStart = caret == 0 ? 0 : text.rfind('\n', static_cast<std::size_t>(caret - 1));
        if (lineStart == std::string::npos || caret == 0) break;
        const std::size_t previous = lineStart == 0 ? 0 : text.rfind('\n', lineStart - 1);
        headless::PutCaretAtOffset(*focus, previous == std::string::npos || lineStart == 0 ? 0 : static_cast<int>(previous + 1));
        break;
      }
      case UserKey::Down:
        if (focus->kind == ws::ControlKind::Table) headless::SelectRowByUser(*focus, focus->selectedRow + 1);
        break;
      case UserKey::Escape: headless::PressEscape(*focus->window); break;
      case UserKey::Letter:
        if (press.ctrl && press.letter == 'A') focus->selection = {0, static_cast<int>(text.size())};
        break;
      default: break;
    }
  }

  void RightClick(TControl& control, int x, int y) override {
    Focus(control);
    headless::RightClick(control.Native(), {x, y});
  }

  std::vector<std::string> ShownMenu() override {
    std::vector<std::string> items;
    if (!headless::OpenMenu()) return items;
    for (const auto& item : headless::OpenMenu()->items)
      items.push_back(item.caption.empty() ? "-" : (item.enabled ? "" : "~") + item.caption + "\t" + item.shortcut);
    return items;
  }

  // Needs an open menu. A caption that matches nothing passes -1, as Dismiss does; of equal
  // captions the last one wins.
  void Choose(const std::string& caption) override {
    int index = -1;
    for (std::size_t i = 0; i < headless::OpenMenu()->items.size(); ++i)
      if (headless::OpenMenu()->items[i].caption == caption) index = static_cast<int>(i);
    // Copied out first, since the reset destroys the menu that holds the callback, and a menu
    // opened by the callback must not be cleared after it.
    const window_system::ChoiceCallback chosen = headless::OpenMenu()->chosen;
    headless::OpenMenu().reset();
    chosen(index);
  }

  std::string Clipboard() override { return headless::Clipboard(); }
  void ClearClipboard() override { headless::Clipboard().clear(); }

  std::string FocusedControl() override {
    NativeControl* focus = Focused();
    return focus ? focus->name : "";
  }

  void CloseBox(TForm& form) override { headless::CloseByUser(form); }
  bool Minimise(TForm& form) override {
    headless::Minimise(form.Native());
    return true;
  }
  void Restore(TForm& form) override { headless::Restore(form.Native()); }
  bool ErrorBoxShown() override { return headless::BoxShown(); }

 private:
  void Dismiss() {
    const window_system::ChoiceCallback chosen = headless::OpenMenu()->chosen;
    headless::OpenMenu().reset();
    chosen(-1);
  }

  // A hidden active window counts as no focus, so keys pressed then are dropped.
  static NativeControl* Focused() {
    NativeWindow* window = headless::ActiveWindow();
    return window && window->visible ? window->focus : nullptr;
  }
};

TEST(Contract, EveryCaseHoldsOnTheHeadlessBackend) {
  static int argc = 1;
  static char name[] = "ui_contract_headless_test";
  static char* argv[] = {name, nullptr};
  Application->Initialize(argc, argv);
  {
    HeadlessDriver driver;
    ContractRun run(driver);
    // Closing the box once the run is over lets the box's loop end, so that the tick that showed
    // it can return.
    headless::SetBoxLoop([&run] {
      if (!run.Tick()) headless::CloseBox();
    });
    while (run.Tick()) {
    }
    headless::SetBoxLoop({});
    std::cout << run.Log();
    EXPECT_EQ(run.Failures(), 0) << run.Log();
  }
  Application->Shutdown();
}

}  // namespace
