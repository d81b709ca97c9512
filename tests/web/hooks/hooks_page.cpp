// A page that drives the browser backend's hooks directly, with no program above them:
// a window with a memo and an edit whose keys and menu requests the page answers as the
// layer would (Ctrl+I shows the owned window; a menu request shows a menu of three items),
// and an owned window with a text, a table and a picture. What the backend reports is written to
// window.hookEvents for hooks.test.mjs to read, and the page's script can call the hooks
// back through Module.hooks.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

#include "ui/window_system.h"

using emscripten::val;
namespace ws = window_system;

namespace {

struct Page {
  ws::NativeWindowPtr main, owned;
  ws::NativeControlPtr memo, editLabel, edit, notice, label, table, picture;
};

Page& ThePage() {
  static Page page;
  return page;
}

void Record(const std::string& what) { val::global("hookEvents").call<void>("push", what); }

ws::Callback Recording(const std::string& what, std::function<void()> then = {}) {
  return ws::Guarded([what, then] {
    Record(what);
    if (then) then();
  });
}

// Ctrl+I shows the owned window; a menu request shows a menu: an item, a separator, a
// greyed item and an item with a shortcut.
ws::ControlEvents Commanded(const std::string& where) {
  ws::ControlEvents events;
  events.KeyPressed = ws::GuardedKeys([where](const ws::KeyPress& key) {
    if (key.key != ws::Key::Letter || key.letter != 'I' || key.modifiers != ws::kCtrl) return false;
    Record("Inspect " + where);
    ws::ShowWindow(*ThePage().owned);
    return true;
  });
  events.MenuRequested = ws::GuardedMenu([where](const ws::MenuRequest& request) {
    Record("menu " + where + (request.fromKeyboard ? " keyboard" : " mouse"));
    NativeControl& control = where == "Memo" ? *ThePage().memo : *ThePage().edit;
    ws::ShowMenu(control, {{"Copy & go", "", true}, {}, {"Undo", "Ctrl+Z", false}, {"Inspect", "Ctrl+I", true}},
                 request.at, request.fromKeyboard, ws::GuardedChoice([](int index) { Record("chosen " + std::to_string(index)); }));
  });
  return events;
}

ws::Drawing Plot() {
  ws::Drawing drawing;
  drawing.fills.push_back({{0, 0, 200, 100}, 0xffffff});
  drawing.lines.push_back({{{10, 90}, {100, 50}, {190, 10}}, 0x0000ff, 2, false});
  drawing.lines.push_back({{{10, 50}, {190, 50}}, 0x808080, 1, true});
  drawing.dots.push_back({{100, 50}, 3, 0xff0000});
  drawing.texts.push_back({{100, 2}, "1 < 2 & 3", 0x000000, ws::TextAlign::Centre});
  drawing.description = "A line rising through the red dot";
  return drawing;
}

void Build() {
  Page& page = ThePage();
  page.main = ws::CreateFormWindow({});
  ws::SetWindowCaption(*page.main, "Hooks");
  ws::PlaceWindow(*page.main, 0, 0, 300, 200);
  page.memo = ws::CreateControl(*page.main, ws::ControlKind::Memo, "Memo1", Commanded("Memo"));
  ws::SetBounds(*page.memo, {8, 8, 200, 120});
  ws::SetText(*page.memo, "line 0\nline 1\nline 2\nline 3\n");
  page.edit = ws::CreateControl(*page.main, ws::ControlKind::Edit, "Edit1", Commanded("Edit"));
  ws::SetBounds(*page.edit, {8, 140, 120, 21});
  ws::SetText(*page.edit, "0.1");
  page.editLabel = ws::CreateControl(*page.main, ws::ControlKind::Label, "Edit1Label", {});
  ws::SetBounds(*page.editLabel, {140, 140, 40, 13});
  ws::SetText(*page.editLabel, "x");
  ws::SetLabelTarget(*page.editLabel, page.edit.get());
  ws::TakeContextMenu(*page.memo, true);
  ws::TakeContextMenu(*page.edit, true);
  ws::SetTabOrder(*page.main, {page.memo.get(), page.edit.get()});

  page.owned = ws::CreateFormWindow({.CloseAsked = Recording("CloseAsked"),
                                     .KeyPressed = ws::GuardedKeys([](const ws::KeyPress& key) {
                                       Record(key.key == ws::Key::Escape ? "Escape" : "key");
                                       return false;
                                     })},
                                    page.main.get());
  ws::SetWindowCaption(*page.owned, "Inspector");
  ws::PlaceWindow(*page.owned, 0, 0, 420, 1000);
  page.notice = ws::CreateControl(*page.owned, ws::ControlKind::Text, "Notice", {});
  ws::SetBounds(*page.notice, {8, 8, 400, 40});
  ws::SetText(*page.notice, "A text that is long enough to wrap onto a second row in its box, and\na second line.");
  page.label = ws::CreateControl(*page.owned, ws::ControlKind::Label, "StepsLabel", {});
  ws::SetBounds(*page.label, {8, 52, 100, 13});
  ws::SetText(*page.label, "Steps");
  page.table = ws::CreateControl(*page.owned, ws::ControlKind::Table, "Steps", {.Selected = Recording("Selected")});
  ws::SetBounds(*page.table, {8, 68, 400, 120});
  ws::SetLabelTarget(*page.label, page.table.get());
  std::vector<std::vector<std::string>> rows;
  for (int i = 0; i < 40; ++i) rows.push_back({std::to_string(i), "<" + std::to_string(i * i) + ">"});
  ws::SetTable(*page.table, {"k", "k & k"}, rows);
  page.picture = ws::CreateControl(*page.owned, ws::ControlKind::Picture, "Plot", {});
  ws::SetBounds(*page.picture, {8, 200, 200, 100});
  ws::SetDrawing(*page.picture, Plot());
  ws::SetTabOrder(*page.owned, {page.notice.get(), page.table.get(), page.picture.get()});
  ws::ShowWindow(*page.main);
}

// The hooks the test calls itself.
void SelectRow(int row) { ws::SelectRow(*ThePage().table, row); }
int SelectedRow() { return ws::SelectedRow(*ThePage().table); }
bool OwnedShown() { return ws::IsWindowShown(*ThePage().owned); }
void HideMain() { ws::HideWindow(*ThePage().main); }
void HideOwned() { ws::HideWindow(*ThePage().owned); }
int LineHeight() { return ws::LineHeight(*ThePage().notice); }
std::string NoticeText() { return ws::GetText(*ThePage().notice); }
std::string MemoSelection() {
  const ws::TextRange range = ws::Selection(*ThePage().memo);
  return std::to_string(range.start) + "-" + std::to_string(range.end);
}

}  // namespace

EMSCRIPTEN_BINDINGS(hooks_page) {
  emscripten::function("selectRow", &SelectRow);
  emscripten::function("selectedRow", &SelectedRow);
  emscripten::function("ownedShown", &OwnedShown);
  emscripten::function("hideMain", &HideMain);
  emscripten::function("hideOwned", &HideOwned);
  emscripten::function("lineHeight", &LineHeight);
  emscripten::function("noticeText", &NoticeText);
  emscripten::function("memoSelection", &MemoSelection);
}

int main(int argc, char** argv) {
  ws::Start(argc, argv);
  Build();
  return ws::RunLoop();
}
