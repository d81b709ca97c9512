// Tables on Win32: a list view of comctl32 in report view, one selected row at a time,
// selected across the whole row. Only the user's selection is the table's Selected event:
// the layer's own changes (SetTable, SelectRow) are made with `selectingRow` set.
#include "win32_native.h"  // windows.h, before the other Win32 headers

#include <commctrl.h>

#include <algorithm>

#include "win32_dpi.h"
#include "win32_text.h"

namespace win32 {

// Each column as wide as its widest cell or its title, whichever is wider (the list view's
// own LVSCW_AUTOSIZE_USEHEADER stretches the last column to the control's edge instead).
void FitTableColumns(HWND table) {
  const HWND header = reinterpret_cast<HWND>(SendMessageW(table, LVM_GETHEADER, 0, 0));
  const int columns = header ? static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
  const int padding = win32::Scaled(16, win32::DpiOf(table));  // the title's margins and sort arrow room
  for (int column = 0; column < columns; ++column) {
    wchar_t title[256] = {};
    LVCOLUMNW query{};
    query.mask = LVCF_TEXT;
    query.pszText = title;
    query.cchTextMax = 256;
    SendMessageW(table, LVM_GETCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&query));
    SendMessageW(table, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), LVSCW_AUTOSIZE);
    const int cells = static_cast<int>(SendMessageW(table, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0));
    const int titleWidth =
        static_cast<int>(SendMessageW(table, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(title))) + padding;
    if (titleWidth > cells)
      SendMessageW(table, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), MAKELPARAM(titleWidth, 0));
  }
}

}  // namespace win32

namespace {

void ClearSelection(HWND table) {
  LVITEMW state{};
  state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageW(table, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
}

}  // namespace

namespace win32 {

void TableNotified(const NMHDR& header) {
  if (header.code != LVN_ITEMCHANGED) return;
  NativeControl* table = ControlOfWindow(header.hwndFrom);
  if (!table || table->kind != window_system::ControlKind::Table || table->selectingRow) return;
  const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
  if ((change.uChanged & LVIF_STATE) && (change.uNewState & LVIS_SELECTED) && !(change.uOldState & LVIS_SELECTED))
    PostMessageW(GetParent(header.hwndFrom), kTableSelected, 0, reinterpret_cast<LPARAM>(header.hwndFrom));
}

void TableSelected(HWND hwnd) {
  if (!IsWindow(hwnd)) return;
  if (NativeControl* table = ControlOfWindow(hwnd); table && table->kind == window_system::ControlKind::Table)
    table->events.Selected();
}

}  // namespace win32

namespace window_system {

void SetTable(NativeControl& table, const std::vector<std::string>& columns,
              const std::vector<std::vector<std::string>>& rows) {
  const HWND hwnd = table.hwnd;
  table.selectingRow = true;
  SendMessageW(hwnd, WM_SETREDRAW, FALSE, 0);
  SendMessageW(hwnd, LVM_DELETEALLITEMS, 0, 0);
  while (SendMessageW(hwnd, LVM_DELETECOLUMN, 0, 0)) {
  }
  for (std::size_t c = 0; c < columns.size(); ++c) {
    std::wstring title = win32::Wide(columns[c]);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_SUBITEM | LVCF_FMT;
    column.fmt = LVCFMT_LEFT;
    column.pszText = title.data();
    column.iSubItem = static_cast<int>(c);
    SendMessageW(hwnd, LVM_INSERTCOLUMNW, c, reinterpret_cast<LPARAM>(&column));
  }
  SendMessageW(hwnd, LVM_SETITEMCOUNT, rows.size(), 0);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
      std::wstring text = c < rows[r].size() ? win32::Wide(rows[r][c]) : std::wstring();
      LVITEMW item{};
      item.mask = LVIF_TEXT;
      item.iItem = static_cast<int>(r);
      item.iSubItem = static_cast<int>(c);
      item.pszText = text.data();
      SendMessageW(hwnd, c == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW, r, reinterpret_cast<LPARAM>(&item));
    }
  }
  win32::FitTableColumns(hwnd);
  SendMessageW(hwnd, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(hwnd, nullptr, TRUE);
  table.selectingRow = false;
}

void SelectRow(NativeControl& table, int row) {
  table.selectingRow = true;
  ClearSelection(table.hwnd);
  if (row >= 0) {
    LVITEMW state{};
    state.state = state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(table.hwnd, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&state));
    SendMessageW(table.hwnd, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
  }
  table.selectingRow = false;
}

int SelectedRow(const NativeControl& table) {
  return static_cast<int>(SendMessageW(table.hwnd, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

}  // namespace window_system
