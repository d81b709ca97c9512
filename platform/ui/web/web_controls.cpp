// Controls as real HTML controls, each with its control name as id: button, input,
// textarea, fieldset (its radio inputs: web_radio_group.cpp), label; a read-only textarea
// for a text, a table (web_table.cpp) and an SVG picture (web_picture.cpp).
#include <cmath>
#include <unordered_map>

#include "web_native.h"

using emscripten::val;
using window_system::Bounds;
using window_system::ControlKind;

namespace {

const std::string kNone;

val ElementFor(ControlKind kind) {
  switch (kind) {
    case ControlKind::Button: {
      val button = web::CreateElement("button", "control");
      button.set("type", std::string("button"));
      return button;
    }
    case ControlKind::Edit: {
      val input = web::CreateElement("input", "control");
      input.set("type", std::string("text"));
      input.set("spellcheck", false);
      input.set("autocomplete", std::string("off"));
      return input;
    }
    case ControlKind::Memo: {
      val memo = web::CreateElement("textarea", "control memo");
      memo.set("spellcheck", false);
      memo.set("wrap", std::string("soft"));
      return memo;
    }
    case ControlKind::Text:
      return web::CreateTextElement();
    case ControlKind::Table:
      return web::CreateTableElement();
    case ControlKind::Picture:
      return web::CreatePictureElement();
    case ControlKind::RadioGroup: {
      val group = web::CreateElement("fieldset", "control radio-group");
      group.call<void>("appendChild", web::CreateElement("legend"));
      group.call<void>("appendChild", web::CreateElement("div", "items"));
      return group;
    }
    case ControlKind::Label:
      break;
  }
  return web::CreateElement("label", "control label");
}

}  // namespace

namespace window_system {

void NativeControlDeleter::operator()(NativeControl* control) const {
  web::UnregisterControl(*control);
  control->element.call<void>("remove");
  delete control;
}

NativeControlPtr CreateControl(NativeWindow& window, ControlKind kind, const std::string& name,
                               ControlEvents events) {
  NativeControlPtr control(new NativeControl{kind, name, ElementFor(kind), std::move(events), {}, {}});
  web::Named(*control).set("id", name);
  // A memo or text without a label of its own is the window's content: named by its caption.
  if (kind == ControlKind::Memo || kind == ControlKind::Text)
    control->element.call<void>("setAttribute", std::string("aria-labelledby"), window.captionId);
  window.client.call<void>("appendChild", control->element);
  web::RegisterControl(*control);
  return control;
}

// The whole inline style in one write: a control has no other.
void SetBounds(NativeControl& control, Bounds bounds) {
  control.bounds = bounds;
  control.element["style"].set("cssText", web::PlaceStyle(bounds));
}

Bounds GetBounds(const NativeControl& control) { return control.bounds; }

void SetText(NativeControl& control, const std::string& text) {
  switch (control.kind) {
    case ControlKind::Edit:
      control.element.set("value", text);
      web::EditChanged(control, text);
      break;
    case ControlKind::Memo:
      web::DropPendingAppend(control);
      control.element.set("value", text);
      break;
    case ControlKind::Text:
      window_system::SetGroupedText(control, text, text, {});
      break;
    case ControlKind::RadioGroup:
      control.element.call<val>("querySelector", std::string("legend")).set("textContent", text);
      break;
    case ControlKind::Table:
    case ControlKind::Picture:
      break;
    case ControlKind::Button:
    case ControlKind::Label:
      control.element.set("textContent", text);
      break;
  }
}

// A new text is read from its start.
void SetGroupedText(NativeControl& control, const std::string& text, const std::string& shown,
                    const std::vector<int>& inserted) {
  control.text = text;
  control.inserted = inserted;
  control.element.set("value", shown);
  control.element.set("scrollTop", 0);
}

std::string GetText(const NativeControl& control) {
  switch (control.kind) {
    case ControlKind::Edit:
      return control.element["value"].as<std::string>();
    case ControlKind::Memo:
      return control.element["value"].as<std::string>() + web::PendingAppend(control);
    case ControlKind::Text:
      return control.text;
    case ControlKind::Table:
    case ControlKind::Picture:
      return kNone;
    case ControlKind::RadioGroup:
      return control.element.call<val>("querySelector", std::string("legend"))["textContent"].as<std::string>();
    case ControlKind::Button:
    case ControlKind::Label:
      break;
  }
  return control.element["textContent"].as<std::string>();
}

// Measured on a canvas in the control's font: the window is hidden while its form is
// laid out, and a hidden element measures nothing. page.css gives fonts by class, so each
// class's font is read once: reading a computed style lays out the page's styles anew
// after every control added, which made these reads most of a page's start.
int TextWidth(const NativeControl& control, const std::string& text) {
  static val context = web::CreateElement("canvas").call<val>("getContext", std::string("2d"));
  static std::unordered_map<std::string, std::string> fontOfClass;
  // The class attribute: an SVG element's className is no string.
  const val classes = control.element.call<val>("getAttribute", std::string("class"));
  const std::string className = classes.isString() ? classes.as<std::string>() : std::string();
  std::string& font = fontOfClass[className];
  if (font.empty()) {
    val style = val::global("getComputedStyle")(control.element);
    font = style["fontStyle"].as<std::string>() + " " + style["fontWeight"].as<std::string>() + " " +
           style["fontSize"].as<std::string>() + " " + style["fontFamily"].as<std::string>();
  }
  context.set("font", font);
  const double width = context.call<val>("measureText", text)["width"].as<double>();
  return static_cast<int>(std::ceil(width));
}

// page.css gives a text a pixel of border and 3 of padding on each side; the rest spare.
int TextInsetWidth(const NativeControl&) { return 12; }

// page.css gives each control its line height in pixels; the computed style has it even
// while the window is hidden. A "normal" one is the font's size and a fifth.
int LineHeight(const NativeControl& control) {
  val style = val::global("getComputedStyle")(control.element);
  const std::string lineHeight = style["lineHeight"].as<std::string>();
  const double pixels = lineHeight == "normal" ? 1.2 * val::global("parseFloat")(style["fontSize"]).as<double>()
                                               : val::global("parseFloat")(lineHeight).as<double>();
  return static_cast<int>(std::ceil(pixels));
}

// Written at the end once the handler is done, with the view following the end: one
// change of the text and one layout for a whole listing.
void AppendText(NativeControl& memo, const std::string& text) { web::MemoAppended(memo, text); }

// A table or picture is no labelable element: it names its label itself.
void SetLabelTarget(NativeControl& label, NativeControl* target) {
  label.element.set("htmlFor", target ? target->name : kNone);
  if (!target) return;
  val named = web::Named(*target);
  if (target->kind == ControlKind::Table)
    named.call<void>("setAttribute", std::string("aria-labelledby"), label.name);
  else
    named.call<void>("removeAttribute", std::string("aria-labelledby"));
}

// Tab follows the page's order, so the controls are put in the window in tab order
// (each keeps its place on screen); the rest stay ahead of them. A radio group's buttons
// share a name, and the browser makes them one stop.
void SetTabOrder(NativeWindow& window, const std::vector<NativeControl*>& order) {
  for (NativeControl* control : order) window.client.call<void>("appendChild", control->element);
  window.firstStop = order.empty() ? nullptr : order.front();
}

bool HasFocus(const NativeControl& control) {
  const val active = web::Document()["activeElement"];
  return !active.isNull() && control.element.call<bool>("contains", active);
}

void FocusControl(NativeControl& control) { web::Focus(control); }

}  // namespace window_system

namespace web {

void Focus(NativeControl& control) {
  val target = control.element;
  if (control.kind == ControlKind::Table) {  // its tab stop: the selected row, else the first
    target = web::Named(control).call<val>("querySelector", std::string("tbody tr[tabindex=\"0\"]"));
    if (target.isNull()) return;
  }
  if (control.kind == ControlKind::RadioGroup) {
    const int checked = window_system::CheckedItem(control);
    target = web::Radios(control)[checked < 0 ? 0 : checked];
  }
  target.call<void>("focus");
}

}  // namespace web
