// What the user asks of a control in the browser: its keydowns and contextmenu events go
// to the layer in its terms; the menu the layer hands back is a small menu on the page,
// worked with the arrow keys, Home, End, Enter and Escape or the mouse, and the edit
// commands it chooses are the browser's own. A control whose menu the layer does not take
// keeps the browser's.
#include <emscripten/bind.h>

#include <cctype>
#include <cmath>
#include <optional>

#include "web_native.h"

using emscripten::val;

namespace {

using window_system::ControlKind;

// The open menu's control, and what to tell when the menu closes; the control may be
// destroyed while its menu is up.
struct OpenMenuState {
  std::string owner;
  window_system::ChoiceCallback chosen;
};
std::optional<OpenMenuState>& OpenMenu() {
  static std::optional<OpenMenuState> open;
  return open;
}

// What the next copy puts on the clipboard, for a copy the layer makes (a table's row).
std::string& PendingCopy() {
  static std::string text;
  return text;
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

// The items that can be chosen, in order.
val Items(val menu) {
  return menu.call<val>("querySelectorAll", std::string("[role=menuitem]:not([aria-disabled=true])"));
}

void Place(val menu, double x, double y) {
  const double width = menu["offsetWidth"].as<double>(), height = menu["offsetHeight"].as<double>();
  const double right = val::global("innerWidth").as<double>(), bottom = val::global("innerHeight").as<double>();
  menu["style"].set("left", web::Px(static_cast<int>(std::fmax(0, std::fmin(x, right - width)))));
  menu["style"].set("top", web::Px(static_cast<int>(std::fmax(0, std::fmin(y, bottom - height)))));
}

// The menu closes before the choice is told, with the focus back on the control first.
void Close(bool refocus, int chosen) {
  if (!OpenMenu()) return;
  const OpenMenuState open = *OpenMenu();
  OpenMenu().reset();
  Menu().set("hidden", true);
  NativeControl* owner = web::ControlNamed(open.owner);
  if (!owner) return;
  if (refocus) web::Focus(*owner);
  open.chosen(chosen);
}

window_system::KeyPress Normalised(const val& event) {
  using window_system::Key;
  window_system::KeyPress key;
  const std::string name = event["key"].as<std::string>();
  if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0]))) {
    key.key = Key::Letter;
    key.letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  } else if (name == "Escape") {
    key.key = Key::Escape;
  } else if (name == "ContextMenu") {
    key.key = Key::Menu;
  } else if (name == "F10") {
    key.key = Key::F10;
  }
  if (event["shiftKey"].as<bool>()) key.modifiers |= window_system::kShift;
  if (event["ctrlKey"].as<bool>()) key.modifiers |= window_system::kCtrl;
  if (event["altKey"].as<bool>()) key.modifiers |= window_system::kAlt;
  if (event["metaKey"].as<bool>()) key.modifiers |= window_system::kMeta;
  return key;
}

void ContextMenu(val event) {
  NativeControl* control = web::TargetControl(event);
  if (!control || !control->menuTaken) return;
  event.call<void>("preventDefault");
  if (OpenMenu() && OpenMenu()->owner == control->name) return;  // the key that asked for it was reported already
  val box = control->element.call<val>("getBoundingClientRect");
  const int x = static_cast<int>(event["clientX"].as<double>() - box["left"].as<double>());
  const int y = static_cast<int>(event["clientY"].as<double>() - box["top"].as<double>());
  control->events.MenuRequested({{x, y}, false});
}

void ControlKey(val event) {
  NativeControl* control = web::TargetControl(event);
  if (!control || !control->events.KeyPressed(Normalised(event))) return;
  event.call<void>("preventDefault");
  event.call<void>("stopPropagation");
}

void MenuKey(val event) {
  val items = Items(Menu());
  const int count = items["length"].as<int>();
  int current = 0;
  for (int i = 0; i < count; ++i)
    if (items[i].strictlyEquals(web::Document()["activeElement"])) current = i;
  const std::string key = event["key"].as<std::string>();
  if (count == 0 && key != "Escape" && key != "Tab") return;
  int next = current;
  if (key == "ArrowDown") next = (current + 1) % count;
  else if (key == "ArrowUp") next = (current + count - 1) % count;
  else if (key == "Home") next = 0;
  else if (key == "End") next = count - 1;
  else if (key == "Escape" || key == "Tab") {
    event.call<void>("preventDefault");
    event.call<void>("stopPropagation");
    Close(true, -1);
    return;
  } else if (key == "Enter" || key == " ") {
    event.call<void>("preventDefault");
    Close(true, count == 0 ? -1 : std::stoi(items[current]["dataset"]["index"].as<std::string>()));
    return;
  } else {
    return;
  }
  event.call<void>("preventDefault");
  items[next].call<void>("focus");
}

void MenuClick(val event) {
  val item = event["target"].call<val>("closest", std::string("[role=menuitem]"));
  if (item.isNull() || item.call<val>("getAttribute", std::string("aria-disabled")).isString()) return;
  Close(true, std::stoi(item["dataset"]["index"].as<std::string>()));
}

// Clicked or tabbed away from: the menu goes, and the focus stays where it went.
void MenuFocusOut(val event) {
  val to = event["relatedTarget"];
  if (to.isNull() || !Menu().call<bool>("contains", to)) Close(false, -1);
}

// A copy the layer asked for fills the clipboard with its text.
void Copying(val event) {
  if (PendingCopy().empty()) return;
  event["clipboardData"].call<void>("setData", std::string("text/plain"), PendingCopy());
  event.call<void>("preventDefault");
}

}  // namespace

EMSCRIPTEN_BINDINGS(explorers_commands) {
  emscripten::function("explorersContextMenu", &ContextMenu);
  emscripten::function("explorersControlKey", &ControlKey);
  emscripten::function("explorersMenuKey", &MenuKey);
  emscripten::function("explorersMenuClick", &MenuClick);
  emscripten::function("explorersMenuFocusOut", &MenuFocusOut);
  emscripten::function("explorersCopying", &Copying);
}

namespace web {

void ListenForCommands(NativeControl& control) {
  if (control.kind != ControlKind::Edit && control.kind != ControlKind::Memo && control.kind != ControlKind::Text &&
      control.kind != ControlKind::Table && control.kind != ControlKind::Picture)
    return;
  Listen(Named(control), "contextmenu", "explorersContextMenu");
  Listen(Named(control), "keydown", "explorersControlKey");
}

void CloseCommandMenu() { Close(false, -1); }

}  // namespace web

namespace window_system {

void TakeContextMenu(NativeControl& control, bool taken) { control.menuTaken = taken; }

void ShowMenu(NativeControl& control, const std::vector<MenuItem>& items, Point at, bool fromKeyboard,
              ChoiceCallback chosen) {
  (void)fromKeyboard;  // the first item takes the focus either way: the menu is worked by keys
  Close(false, -1);
  val menu = Menu();
  menu.set("textContent", std::string());
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].caption.empty()) {
      val separator = web::CreateElement("div", "separator");
      separator.call<void>("setAttribute", std::string("role"), std::string("separator"));
      menu.call<void>("appendChild", separator);
      continue;
    }
    val item = web::CreateElement("div", "command");
    item.call<void>("setAttribute", std::string("role"), std::string("menuitem"));
    item["dataset"].set("index", std::to_string(i));
    item.set("tabIndex", -1);
    if (!items[i].enabled) item.call<void>("setAttribute", std::string("aria-disabled"), std::string("true"));
    val caption = web::CreateElement("span", "caption");
    caption.set("textContent", items[i].caption);
    item.call<void>("appendChild", caption);
    if (!items[i].shortcut.empty()) {
      val shortcut = web::CreateElement("span", "shortcut");
      shortcut.set("textContent", items[i].shortcut);
      item.call<void>("appendChild", shortcut);
    }
    menu.call<void>("appendChild", item);
  }
  OpenMenu() = OpenMenuState{control.name, std::move(chosen)};
  menu.call<void>("setAttribute", std::string("aria-label"), control.name);
  menu.set("hidden", false);
  val box = control.element.call<val>("getBoundingClientRect");
  Place(menu, box["left"].as<double>() + at.X, box["top"].as<double>() + at.Y);
  val choosable = Items(menu);
  if (choosable["length"].as<int>() > 0) choosable[0].call<void>("focus");
}

// Offsets in the element's value (UTF-16) as offsets into its UTF-8.
TextRange Selection(const NativeControl& control) {
  if (control.kind == ControlKind::Table) return {};
  val element = control.element;
  val value = element["value"];
  const auto offset = [&](const char* end) {
    return static_cast<int>(value.call<val>("slice", 0, element[end]).as<std::string>().size());
  };
  return {offset("selectionStart"), offset("selectionEnd")};
}

// A right click has put the caret there already: the browser does it in a textarea.
void PutCaretAt(NativeControl&, Point) {}

// The browser tells no caret's place: only a table's selected row.
Bounds CaretBounds(const NativeControl& control) {
  if (control.kind != ControlKind::Table) return {};
  val row = control.element.call<val>("querySelector", std::string("tbody tr[aria-selected=true]"));
  if (row.isNull()) return {};
  val box = control.element.call<val>("getBoundingClientRect"), r = row.call<val>("getBoundingClientRect");
  return {static_cast<int>(r["left"].as<double>() - box["left"].as<double>()),
          static_cast<int>(r["top"].as<double>() - box["top"].as<double>()), static_cast<int>(r["width"].as<double>()),
          static_cast<int>(r["height"].as<double>())};
}

void EditText(NativeControl& control, EditAction action) {
  val element = control.element;
  element.call<void>("focus");
  val document = web::Document();
  switch (action) {
    case EditAction::Undo: document.call<bool>("execCommand", std::string("undo")); break;
    case EditAction::Cut: document.call<bool>("execCommand", std::string("cut")); break;
    case EditAction::Copy: document.call<bool>("execCommand", std::string("copy")); break;
    case EditAction::Paste: break;  // no page may paste from its own menu (PlatformCapabilities)
    case EditAction::SelectAll: element.call<void>("select"); break;
  }
}

bool CanUndo(const NativeControl& control) {
  return !control.element["readOnly"].as<bool>() &&
         web::Document().call<bool>("queryCommandEnabled", std::string("undo"));
}

void CopyToClipboard(const std::string& text) {
  static const bool listening = [] {
    web::Listen(web::Document(), "copy", "explorersCopying");
    return true;
  }();
  (void)listening;
  PendingCopy() = text;
  web::Document().call<bool>("execCommand", std::string("copy"));
  PendingCopy().clear();
}

// Only the browser's own menu may paste; a dialog cannot stop the page's code, and gives
// the focus back itself when it closes; a file is saved as a download.
Capabilities PlatformCapabilities() { return {.menuPastes = false, .errorBoxWaits = false, .savesByDownload = true}; }

}  // namespace window_system
