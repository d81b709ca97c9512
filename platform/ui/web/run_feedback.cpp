// What follows a handler's changes to the window, once it has returned: each memo it wrote
// to scrolls to its end (one layout, not one per appended line), and the new results are
// read out politely to a screen reader (the last line of a listing, each edit's value after
// its label). Changes made before the window is shown, its initial texts, are not news.
#include <emscripten/bind.h>

#include <string>
#include <vector>

#include "web_native.h"

using emscripten::val;

namespace {

struct Change {
  val element;
  std::string text;  // an edit's value, or the last line appended to a memo
};

struct Pending {
  bool windowShown = false;
  bool scheduled = false;
  std::vector<Change> changes;
};

Pending& State() {
  static Pending pending;
  return pending;
}

// The element that reads results out; created empty with the window, so that a screen
// reader is watching it before the first text arrives.
val Announcer() {
  val announcer = web::Document().call<val>("getElementById", std::string("Announcer"));
  if (!announcer.isNull()) return announcer;
  announcer = web::CreateElement("p", "visually-hidden");
  announcer.set("id", std::string("Announcer"));
  announcer.call<void>("setAttribute", std::string("aria-live"), std::string("polite"));
  web::PageMain().call<void>("appendChild", announcer);
  return announcer;
}

std::string TextOf(val element) {
  return element.isNull() || element.isUndefined() ? std::string() : element["textContent"].as<std::string>();
}

// The name a screen reader gives the control: its label's caption, or what it is labelled by.
std::string NameOf(val element) {
  val labels = element["labels"];
  if (!labels.isNull() && !labels.isUndefined() && labels["length"].as<int>() > 0) return TextOf(labels[0]);
  val by = element.call<val>("getAttribute", std::string("aria-labelledby"));
  return by.isNull() ? std::string() : TextOf(web::Document().call<val>("getElementById", by));
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void ScrollAndAnnounce() {
  Pending& pending = State();
  pending.scheduled = false;
  std::string announcement;
  for (Change& change : pending.changes) {
    val element = change.element;
    if (element["tagName"].as<std::string>() == "TEXTAREA") element.set("scrollTop", element["scrollHeight"]);
    const std::string name = Trimmed(NameOf(element));
    if (!announcement.empty()) announcement += ", ";
    announcement += name.empty() ? change.text : name + " " + change.text;
  }
  pending.changes.clear();
  if (!announcement.empty()) Announcer().set("textContent", announcement);
}

// The browser calls this from its microtask queue: the outermost C++ frame, so nothing may
// leave it by an exception.
void AfterHandler() {
  try {
    ScrollAndAnnounce();
  } catch (...) {
    State() = Pending{.windowShown = true};
  }
}

void Record(NativeControl& control, const std::string& text) {
  Pending& pending = State();
  if (!pending.windowShown) return;
  for (Change& change : pending.changes) {
    if (change.element.strictlyEquals(control.element)) {
      change.text = text;
      return;
    }
  }
  pending.changes.push_back({control.element, text});
  if (!pending.scheduled) {
    pending.scheduled = true;
    val::global("queueMicrotask")(web::Callback("explorersAfterHandler"));
  }
}

}  // namespace

EMSCRIPTEN_BINDINGS(explorers_run_feedback) {
  emscripten::function("explorersAfterHandler", &AfterHandler);
}

namespace web {

void WindowShown() {
  State().windowShown = true;
  Announcer();
}

void EditChanged(NativeControl& edit, const std::string& text) { Record(edit, text); }

void MemoAppended(NativeControl& memo, const std::string& text) {
  std::string line = text;
  while (!line.empty() && line.back() == '\n') line.pop_back();
  line = line.substr(line.rfind('\n') == std::string::npos ? 0 : line.rfind('\n') + 1);
  Record(memo, line);
}

}  // namespace web
