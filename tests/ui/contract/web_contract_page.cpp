// The contract in the browser: a page runs the cases, and asks the test (contract.test.mjs)
// for each input, which it gives through Chromium's own input (puppeteer), so that the
// browser's default actions (a right click's caret, a copy's user gesture) happen as for a
// user. The page reads the menu from the page and the clipboard from the copy event.
#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <memory>
#include <utility>

#include "contract.h"
#include "ui/window_system.h"

using emscripten::val;

// What a copy put on the clipboard: the text a copy handler set, else the selection the
// browser copies. Heard on the window, after the page's own handler on the document.
EM_JS(void, WatchCopies, (), {
  window.contractClipboard = '';
  window.addEventListener('copy', (event) => {
    if (event.defaultPrevented) {
      window.contractClipboard = event.clipboardData.getData('text/plain');
      return;
    }
    const active = document.activeElement;
    window.contractClipboard = active && typeof active.selectionStart === 'number'
      ? active.value.substring(active.selectionStart, active.selectionEnd) : String(getSelection());
  });
});

namespace {

val Document() { return val::global("document"); }
val ById(const std::string& id) { return Document().call<val>("getElementById", id); }

std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
  return quoted + "\"";
}

class WebDriver : public ContractDriver {
 public:
  std::string Backend() const override { return "web"; }

  // A table takes the focus on its current row, as Tab gives it.
  void Focus(TControl& control) override {
    val element = ById(control.Name());
    if (element["tagName"].as<std::string>() == "TABLE") {
      val row = element.call<val>("querySelector", std::string("tbody tr[tabindex=\"0\"]"));
      if (!row.isNull()) element = row;
    }
    element.call<void>("focus");
  }

  void Press(UserPress press) override {
    std::string key;
    switch (press.key) {
      case UserKey::Letter: key = std::string("Key") + press.letter; break;
      case UserKey::Escape: key = "Escape"; break;
      case UserKey::Menu: key = "ContextMenu"; break;
      case UserKey::F10: key = "F10"; break;
      case UserKey::Down: key = "ArrowDown"; break;
      case UserKey::Up: key = "ArrowUp"; break;
      case UserKey::Enter: key = "Enter"; break;
    }
    Pending = "{\"type\":\"press\",\"key\":" + Quoted(key) + ",\"ctrl\":" + (press.ctrl ? "true" : "false") +
              ",\"shift\":" + (press.shift ? "true" : "false") + "}";
  }

  void RightClick(TControl& control, int x, int y) override {
    val box = ById(control.Name()).call<val>("getBoundingClientRect");
    Click(box["left"].as<double>() + x, box["top"].as<double>() + y, "right");
  }

  std::vector<std::string> ShownMenu() override {
    std::vector<std::string> items;
    val menu = ById("CommandMenu");
    if (menu.isNull() || menu["hidden"].as<bool>()) return items;
    val children = menu["children"];
    for (int i = 0; i < children["length"].as<int>(); ++i) {
      val item = children[i];
      if (item.call<val>("getAttribute", std::string("role")).as<std::string>() == "separator") {
        items.push_back("-");
        continue;
      }
      val shortcut = item.call<val>("querySelector", std::string(".shortcut"));
      items.push_back((item.call<val>("getAttribute", std::string("aria-disabled")).isNull() ? "" : "~") +
                      item.call<val>("querySelector", std::string(".caption"))["textContent"].as<std::string>() + "\t" +
                      (shortcut.isNull() ? std::string() : shortcut["textContent"].as<std::string>()));
    }
    return items;
  }

  void Choose(const std::string& caption) override {
    val captions = Document().call<val>("querySelectorAll", std::string("#CommandMenu .caption"));
    for (int i = 0; i < captions["length"].as<int>(); ++i) {
      if (captions[i]["textContent"].as<std::string>() != caption) continue;
      val box = captions[i]["parentElement"].call<val>("getBoundingClientRect");
      Click(box["left"].as<double>() + box["width"].as<double>() / 2, box["top"].as<double>() + box["height"].as<double>() / 2,
            "left");
      return;
    }
  }

  std::string Clipboard() override { return val::global("contractClipboard").as<std::string>(); }
  void ClearClipboard() override { val::global("window").set("contractClipboard", std::string()); }

  // The close box of the owned window, which the page names by its caption.
  void CloseBox(TForm&) override {
    val close = ById("Owned").call<val>("querySelector", std::string(".close-box"));
    val box = close.call<val>("getBoundingClientRect");
    Click(box["left"].as<double>() + box["width"].as<double>() / 2, box["top"].as<double>() + box["height"].as<double>() / 2,
          "left");
  }
  // A page has no taskbar.
  bool Minimise(TForm&) override { return false; }
  void Restore(TForm&) override {}
  bool ErrorBoxShown() override {
    val dialog = ById("ErrorDialog");
    return !dialog.isNull() && dialog["open"].as<bool>();
  }

  // A table's row stands for its table; the open menu for none of the controls.
  std::string FocusedControl() override {
    val active = Document()["activeElement"];
    if (active.isNull()) return "";
    val table = active.call<val>("closest", std::string("table"));
    if (!table.isNull()) return table["id"].as<std::string>();
    if (!active.call<val>("closest", std::string("#CommandMenu")).isNull()) return "";
    return active["id"].as<std::string>();
  }

  // The input the page waits for, as JSON; empty when none.
  std::string Pending;

 private:
  void Click(double x, double y, const char* button) {
    Pending = "{\"type\":\"click\",\"button\":\"" + std::string(button) + "\",\"x\":" + std::to_string(x) +
              ",\"y\":" + std::to_string(y) + "}";
  }
};

std::unique_ptr<WebDriver> driver;
std::unique_ptr<ContractRun> run;

// One step of the run: the input it then waits for (JSON), "" to be called again, or
// "done".
std::string Tick() {
  if (!run) return "";
  if (!driver->Pending.empty()) return std::exchange(driver->Pending, std::string());
  if (!run->Tick()) return "done";
  return std::exchange(driver->Pending, std::string());
}

std::string Log() { return run ? run->Log() : std::string(); }

}  // namespace

EMSCRIPTEN_BINDINGS(contract_page) {
  emscripten::function("contractTick", &Tick);
  emscripten::function("contractLog", &Log);
}

int main(int argc, char** argv) {
  WatchCopies();
  Application->Initialize(argc, argv);
  driver = std::make_unique<WebDriver>();
  run = std::make_unique<ContractRun>(*driver);
  return window_system::RunLoop();
}
