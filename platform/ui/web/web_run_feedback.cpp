// What follows a handler's changes to the window, once it has returned: the lines it added
// to a memo are written in one go and the memo scrolls to its end (one change of the text
// and one layout, not one per line), and the new results are read out politely to a screen
// reader (the last line of a listing, each edit's value after its label). Changes made
// before the window is shown, its initial texts, are not news.
#include <emscripten/bind.h>

#include <string>
#include <vector>

#include "web_native.h"

using emscripten::val;

namespace {

struct Change {
  val element;
  std::string text;      // an edit's value, or the last line appended to a memo
  std::string appended;  // a memo's text still to be written at its end
  bool news = false;     // to be read out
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

// Taken out of the pending state first: should writing fail, the next handler's changes
// start afresh.
void ScrollAndAnnounce() {
  Pending& pending = State();
  pending.scheduled = false;
  const std::vector<Change> changes = std::move(pending.changes);
  pending.changes.clear();
  std::string announcement;
  constexpr double kPastTheEnd = 4294967295.0;  // setRangeText's index for the end
  for (const Change& change : changes) {
    val element = change.element;
    if (!change.appended.empty()) {
      element.call<void>("setRangeText", change.appended, kPastTheEnd, kPastTheEnd, std::string("end"));
      element.set("scrollTop", element["scrollHeight"]);
    }
    if (!change.news) continue;
    const std::string name = Trimmed(NameOf(element));
    if (!announcement.empty()) announcement += ", ";
    announcement += name.empty() ? change.text : name + " " + change.text;
  }
  if (!announcement.empty()) Announcer().set("textContent", announcement);
}

// The browser calls this from its microtask queue: the outermost C++ frame, so it runs
// through the layer's guard, which lets nothing out.
void AfterHandler() {
  static const window_system::Callback afterHandler = window_system::Guarded(ScrollAndAnnounce);
  afterHandler();
}

Change* Find(const NativeControl& control) {
  for (Change& change : State().changes)
    if (change.element.strictlyEquals(control.element)) return &change;
  return nullptr;
}

Change& Record(NativeControl& control) {
  Pending& pending = State();
  Change* change = Find(control);
  if (!change) change = &pending.changes.emplace_back(Change{control.element, {}, {}, false});
  if (!pending.scheduled) {
    pending.scheduled = true;
    val::global("queueMicrotask")(web::Callback("explorersAfterHandler"));
  }
  return *change;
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

void EditChanged(NativeControl& edit, const std::string& text) {
  if (!State().windowShown) return;
  Change& change = Record(edit);
  change.text = text;
  change.news = true;
}

void MemoAppended(NativeControl& memo, const std::string& text) {
  Change& change = Record(memo);
  change.appended += text;
  std::string line = change.appended;
  while (!line.empty() && line.back() == '\n') line.pop_back();
  change.text = line.substr(line.rfind('\n') == std::string::npos ? 0 : line.rfind('\n') + 1);
  change.news = State().windowShown;
}

std::string PendingAppend(const NativeControl& memo) {
  const Change* change = Find(memo);
  return change ? change->appended : std::string();
}

void DropPendingAppend(const NativeControl& memo) {
  if (Change* change = Find(memo)) change->appended.clear();
}

}  // namespace web
