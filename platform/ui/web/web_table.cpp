// A table: an HTML table in a scroller, its column titles in a <thead> that stays in sight.
// The rows are one tab stop (the selected row, else the first); the arrow keys, Page Up,
// Page Down, Home and End move the selection, as does a click, and only those tell the
// layer (Selected); the layer's own SelectRow scrolls the row into view silently.
#include <emscripten/bind.h>

#include <algorithm>

#include "web_native.h"

using emscripten::val;

namespace {

val Body(const NativeControl& table) { return web::Named(table)["tBodies"][0]; }
val Rows(const NativeControl& table) { return Body(table)["rows"]; }
int RowCount(const NativeControl& table) { return Rows(table)["length"].as<int>(); }

// Within the scroller only, below the column titles: the page itself does not move.
void ScrollIntoView(val scroller, val row) {
  const double titles = scroller.call<val>("querySelector", std::string("thead"))["offsetHeight"].as<double>();
  const double top = row["offsetTop"].as<double>();
  const double bottom = top + row["offsetHeight"].as<double>();
  const double scrollTop = scroller["scrollTop"].as<double>();
  const double height = scroller["clientHeight"].as<double>();
  if (top - titles < scrollTop)
    scroller.set("scrollTop", top - titles);
  else if (bottom > scrollTop + height)
    scroller.set("scrollTop", bottom - height);
}

void SetRowState(val row, bool selected, bool stop) {
  row.call<void>("setAttribute", std::string("aria-selected"), std::string(selected ? "true" : "false"));
  row.set("tabIndex", stop ? 0 : -1);
}

// Returns whether the selection changed.
bool Select(NativeControl& table, int row) {
  const int count = RowCount(table);
  row = std::clamp(row, -1, count - 1);
  const int previous = window_system::SelectedRow(table);
  val rows = Rows(table);
  val stop = Body(table).call<val>("querySelector", std::string("tr[tabindex=\"0\"]"));
  if (!stop.isNull()) stop.set("tabIndex", -1);
  if (previous >= 0) SetRowState(rows[previous], false, false);
  if (row >= 0) {
    SetRowState(rows[row], true, true);
    ScrollIntoView(table.element, rows[row]);
  } else if (count > 0) {
    rows[0].set("tabIndex", 0);
  }
  return row != previous;
}

void UserSelects(NativeControl& table, int row) {
  const bool changed = Select(table, row);
  if (row >= 0 && row < RowCount(table)) {
    val options = val::object();
    options.set("preventScroll", true);
    Rows(table)[row].call<void>("focus", options);
  }
  if (changed) {
    const window_system::Callback selected = table.events.Selected;
    selected();
  }
}

int RowsPerPage(const NativeControl& table) {
  val rows = Rows(table);
  const double rowHeight = RowCount(table) > 0 ? rows[0]["offsetHeight"].as<double>() : 0;
  const double height = table.element["clientHeight"].as<double>();
  return rowHeight > 0 ? std::max(1, static_cast<int>(height / rowHeight) - 1) : 1;
}

void TableKey(val event) {
  NativeControl* table = web::TargetControl(event);
  if (!table || event["altKey"].as<bool>() || event["ctrlKey"].as<bool>() || event["metaKey"].as<bool>()) return;
  const int count = RowCount(*table);
  if (count == 0) return;
  val focused = event["target"].call<val>("closest", std::string("tbody tr"));
  const int current = focused.isNull() ? window_system::SelectedRow(*table) : focused["sectionRowIndex"].as<int>();
  const std::string key = event["key"].as<std::string>();
  int row;
  if (key == "ArrowDown") row = current + 1;
  else if (key == "ArrowUp") row = current - 1;
  else if (key == "PageDown") row = current + RowsPerPage(*table);
  else if (key == "PageUp") row = current - RowsPerPage(*table);
  else if (key == "Home") row = 0;
  else if (key == "End") row = count - 1;
  else if (key == " " || key == "Enter") row = std::max(current, 0);
  else return;
  event.call<void>("preventDefault");
  UserSelects(*table, std::clamp(row, 0, count - 1));
}

void TableClick(val event) {
  NativeControl* table = web::TargetControl(event);
  val row = event["target"].call<val>("closest", std::string("tbody tr"));
  if (table && !row.isNull()) UserSelects(*table, row["sectionRowIndex"].as<int>());
}

}  // namespace

EMSCRIPTEN_BINDINGS(explorers_table) {
  emscripten::function("explorersTableKey", &TableKey);
  emscripten::function("explorersTableClick", &TableClick);
}

namespace web {

val CreateTableElement() {
  val scroller = CreateElement("div", "control table-box");
  val table = CreateElement("table");
  table.call<void>("appendChild", CreateElement("thead"));
  table.call<void>("appendChild", CreateElement("tbody"));
  scroller.call<void>("appendChild", table);
  return scroller;
}

void ListenToTable(NativeControl& table) {
  Listen(Named(table), "keydown", "explorersTableKey");
  Listen(Named(table), "click", "explorersTableClick");
}

// A row selected while its window was hidden could not be scrolled to then.
void RevealSelectedRows(val frame) {
  val selected = frame.call<val>("querySelectorAll", std::string(".table-box tr[aria-selected=\"true\"]"));
  const int count = selected["length"].as<int>();
  for (int i = 0; i < count; ++i) ScrollIntoView(selected[i].call<val>("closest", std::string(".table-box")), selected[i]);
}

}  // namespace web

namespace window_system {

// One write of markup per part: a long run's table costs one layout.
void SetTable(NativeControl& table, const std::vector<std::string>& columns,
              const std::vector<std::vector<std::string>>& rows) {
  if (table.kind != ControlKind::Table) return;
  std::string head = "<tr>";
  for (const std::string& column : columns) head += "<th scope=\"col\">" + web::Escaped(column) + "</th>";
  head += "</tr>";
  std::string body;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    body += r == 0 ? "<tr tabindex=\"0\" aria-selected=\"false\">" : "<tr tabindex=\"-1\" aria-selected=\"false\">";
    for (const std::string& cell : rows[r]) body += "<td>" + web::Escaped(cell) + "</td>";
    body += "</tr>";
  }
  val named = web::Named(table);
  named["tHead"].set("innerHTML", head);
  Body(table).set("innerHTML", body);
  table.element.set("scrollTop", 0);
}

void SelectRow(NativeControl& table, int row) {
  if (table.kind == ControlKind::Table) Select(table, row);
}

int SelectedRow(const NativeControl& table) {
  if (table.kind != ControlKind::Table) return -1;
  val row = Body(table).call<val>("querySelector", std::string("tr[aria-selected=\"true\"]"));
  return row.isNull() ? -1 : row["sectionRowIndex"].as<int>();
}

}  // namespace window_system
