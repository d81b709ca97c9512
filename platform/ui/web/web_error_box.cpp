// The error report as a modal dialog: the application title as heading, the stop icon,
// the message and one OK button. One dialog element serves every report. Closing (OK,
// Enter on OK, Escape) is the browser's own, through the dialog form; so is giving the
// focus back to the control that had it. Copying from the dialog gives the report's copy
// text, as Ctrl+C does in the desktop's boxes, not the shown text with its marks.
#include <emscripten/bind.h>

#include "web_native.h"

using emscripten::val;

namespace {

std::string& CopyText() {
  static std::string text;
  return text;
}

void CopyReport(val event) {
  event["clipboardData"].call<void>("setData", std::string("text/plain"), CopyText());
  event.call<void>("preventDefault");
}

// Static markup only: the report's texts are set as text, never as markup.
constexpr const char* kDialogMarkup =
    R"(<div class="error-body">)"
    R"(<svg class="stop-icon" viewBox="0 0 32 32" role="img" aria-label="Error">)"
    R"(<circle cx="16" cy="16" r="15" fill="#d42a2a" stroke="#7f1010"/>)"
    R"(<path d="M10 10 22 22M22 10 10 22" stroke="#fff" stroke-width="3.5" stroke-linecap="round"/>)"
    R"(</svg><p id="ErrorText"></p></div>)"
    R"(<form method="dialog" class="error-buttons"><button id="ErrorOK" value="ok" autofocus>OK</button></form>)";

val ErrorDialog() {
  val dialog = web::Document().call<val>("getElementById", std::string("ErrorDialog"));
  if (!dialog.isNull()) return dialog;
  dialog = web::CreateElement("dialog", "error-box");
  dialog.set("id", std::string("ErrorDialog"));
  dialog.call<void>("setAttribute", std::string("role"), std::string("alertdialog"));
  dialog.call<void>("setAttribute", std::string("aria-labelledby"), std::string("ErrorCaption"));
  dialog.call<void>("setAttribute", std::string("aria-describedby"), std::string("ErrorText"));
  val heading = web::CreateElement("h2", "caption");
  heading.set("id", std::string("ErrorCaption"));
  dialog.call<void>("appendChild", heading);
  dialog.call<void>("insertAdjacentHTML", std::string("beforeend"), std::string(kDialogMarkup));
  dialog.call<void>("addEventListener", std::string("copy"), web::Callback("explorersCopyErrorReport"));
  web::Document()["body"].call<void>("appendChild", dialog);
  return dialog;
}

}  // namespace

EMSCRIPTEN_BINDINGS(explorers_error_box) {
  emscripten::function("explorersCopyErrorReport", &CopyReport);
}

namespace window_system {

void ShowErrorBox(const std::string& caption, const std::string& text, const std::string& copyText) {
  CopyText() = copyText;
  val dialog = ErrorDialog();
  if (dialog["open"].as<bool>()) dialog.call<void>("close");
  web::Document().call<val>("getElementById", std::string("ErrorCaption")).set("textContent", caption);
  val body = web::Document().call<val>("getElementById", std::string("ErrorText"));
  body.set("textContent", text);
  body.set("scrollTop", 0);
  dialog.call<void>("showModal");
  web::Document().call<val>("getElementById", std::string("ErrorOK")).call<void>("focus");
}

}  // namespace window_system
