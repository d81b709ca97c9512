// A control's commands: its context menu (right click, the Menu key, Shift+F10) is a small
// menu on the page listing them, worked with the arrow keys, Home, End, Enter and Escape
// or the mouse; Ctrl with a command's key gives it at once. A control without commands
// keeps the browser's own menu. A right click in a memo puts the caret where it clicked
// before the menu opens: the browser does that itself in a textarea, so that CaretLine
// then gives the clicked line.
#include <emscripten/bind.h>

#include <cmath>

#include "web_native.h"

using emscripten::val;

namespace {

// The control whose menu is open, by name: it may be destroyed while its menu is up.
std::string& MenuOwner() {
  static std::string owner;
  return owner;
}

val Menu() {
  val menu = web::Document().call<val>("getElementById", std::string("CommandMenu"));
  if (!menu.isNull()) return menu;
  menu = web::CreateElement("div", "command-menu");
  menu.set("id", std::string("CommandMenu"));
  menu.set("hidden", true);
  menu.call<void>("setAttribute", std::string("role"), std::string("menu"));
  web::Listen(menu, "keydown", "explorersMenuKey");
  web::Listen(menu, "click", "explorersMenuClick");
  web::Listen(menu, "focusout", "explorersMenuFocusOut");
  web::Document()["body"].call<void>("appendChild", menu);
  return menu;
}

val Items(val menu) { return menu.call<val>("querySelectorAll", std::string("[role=menuitem]")); }

void Place(val menu, double x, double y) {
  const double width = menu["offsetWidth"].as<double>(), height = menu["offsetHeight"].as<double>();
  const double right = val::global("innerWidth").as<double>(), bottom = val::global("innerHeight").as<double>();
  menu["style"].set("left", web::Px(static_cast<int>(std::fmax(0, std::fmin(x, right - width)))));
  menu["style"].set("top", web::Px(static_cast<int>(std::fmax(0, std::fmin(y, bottom - height)))));
}

void Open(NativeControl& control, double x, double y) {
  val menu = Menu();
  menu.set("textContent", std::string());
  for (const window_system::Command& command : control.commands) {
    val item = web::CreateElement("div", "command");
    item.call<void>("setAttribute", std::string("role"), std::string("menuitem"));
    item.set("tabIndex", -1);
    item.set("textContent", command.caption);
    menu.call<void>("appendChild", item);
  }
  MenuOwner() = control.name;
  menu.call<void>("setAttribute", std::string("aria-label"), control.name);
  menu.set("hidden", false);
  Place(menu, x, y);
  Items(menu)[0].call<void>("focus");
}

// Below the control's top-left corner, or the caret's line in a memo, where no mouse points.
void OpenFromKeyboard(NativeControl& control) {
  val box = web::Named(control).call<val>("getBoundingClientRect");
  Open(control, box["left"].as<double>() + 4, box["top"].as<double>() + 16);
}

// The menu closes before the command runs, so the focus is back on the control first.
void Close(bool refocus) {
  val menu = Menu();
  if (menu["hidden"].as<bool>()) return;
  menu.set("hidden", true);
  NativeControl* owner = web::ControlNamed(MenuOwner());
  MenuOwner().clear();
  if (refocus && owner) web::Focus(*owner);
}

void Choose(int index) {
  NativeControl* owner = web::ControlNamed(MenuOwner());
  Close(true);
  if (!owner || index < 0 || index >= static_cast<int>(owner->commands.size())) return;
  const window_system::Callback chosen = owner->commands[index].chosen;
  chosen();
}

void ContextMenu(val event) {
  NativeControl* control = web::TargetControl(event);
  if (!control || control->commands.empty()) return;
  event.call<void>("preventDefault");
  if (MenuOwner() == control->name) return;  // opened already by its key
  Open(*control, event["clientX"].as<double>(), event["clientY"].as<double>());
}

char CommandKey(const val& event) {
  const std::string code = event["code"].isString() ? event["code"].as<std::string>() : std::string();
  if (code.size() == 4 && code.compare(0, 3, "Key") == 0) return code[3];  // the letter's place, any layout
  const std::string key = event["key"].as<std::string>();
  return key.size() == 1 && key[0] >= 'a' && key[0] <= 'z' ? static_cast<char>(key[0] - 'a' + 'A') : key.size() == 1 ? key[0] : 0;
}

void ControlKey(val event) {
  NativeControl* control = web::TargetControl(event);
  if (!control || control->commands.empty()) return;
  const std::string key = event["key"].as<std::string>();
  if (key == "ContextMenu" || (key == "F10" && event["shiftKey"].as<bool>())) {
    event.call<void>("preventDefault");
    OpenFromKeyboard(*control);
    return;
  }
  if (!event["ctrlKey"].as<bool>() || event["altKey"].as<bool>() || event["metaKey"].as<bool>()) return;
  const char letter = CommandKey(event);
  for (const window_system::Command& command : control->commands) {
    if (command.key == 0 || command.key != letter) continue;
    event.call<void>("preventDefault");
    const window_system::Callback chosen = command.chosen;
    chosen();
    return;
  }
}

void MenuKey(val event) {
  val menu = Menu();
  val items = Items(menu);
  const int count = items["length"].as<int>();
  int current = 0;
  for (int i = 0; i < count; ++i)
    if (items[i].strictlyEquals(web::Document()["activeElement"])) current = i;
  const std::string key = event["key"].as<std::string>();
  int next = current;
  if (key == "ArrowDown") next = (current + 1) % count;
  else if (key == "ArrowUp") next = (current + count - 1) % count;
  else if (key == "Home") next = 0;
  else if (key == "End") next = count - 1;
  else if (key == "Escape" || key == "Tab") {
    event.call<void>("preventDefault");
    event.call<void>("stopPropagation");
    Close(true);
    return;
  } else if (key == "Enter" || key == " ") {
    event.call<void>("preventDefault");
    Choose(current);
    return;
  } else {
    return;
  }
  event.call<void>("preventDefault");
  items[next].call<void>("focus");
}

void MenuClick(val event) {
  val item = event["target"].call<val>("closest", std::string("[role=menuitem]"));
  if (item.isNull()) return;
  val items = Items(Menu());
  for (int i = 0; i < items["length"].as<int>(); ++i)
    if (items[i].strictlyEquals(item)) return Choose(i);
}

// Clicked or tabbed away from: the menu goes, and the focus stays where it went.
void MenuFocusOut(val event) {
  val to = event["relatedTarget"];
  if (to.isNull() || !Menu().call<bool>("contains", to)) Close(false);
}

}  // namespace

EMSCRIPTEN_BINDINGS(explorers_commands) {
  emscripten::function("explorersContextMenu", &ContextMenu);
  emscripten::function("explorersControlKey", &ControlKey);
  emscripten::function("explorersMenuKey", &MenuKey);
  emscripten::function("explorersMenuClick", &MenuClick);
  emscripten::function("explorersMenuFocusOut", &MenuFocusOut);
}

namespace web {

void ListenForCommands(NativeControl& control) {
  Listen(Named(control), "contextmenu", "explorersContextMenu");
  Listen(Named(control), "keydown", "explorersControlKey");
}

void CloseCommandMenu() { Close(false); }

}  // namespace web

namespace window_system {

void SetCommands(NativeControl& control, std::vector<Command> commands) {
  if (MenuOwner() == control.name) Close(false);
  control.commands = std::move(commands);
}

// The line breaks before the caret, counted in the text itself (UTF-16, as the caret's
// offset is), not in the rows wrapping makes: a caret after a final line break counts it.
int CaretLine(const NativeControl& memo) {
  val element = memo.element;
  val before = element["value"].call<val>("slice", 0, element["selectionStart"]);
  return before.call<val>("split", std::string("\n"))["length"].as<int>() - 1;
}

}  // namespace window_system
