// The yardstick for the inspector's opening: a minimal Win32 program whose one owned window
// has the inspector's controls (labels, read-only multi-line edits, a list view of 24 rows,
// a drawn picture; the same places, font and texts of the same length), made and filled
// once, then shown by Ctrl+I and hidden by Escape, written straight on user32 and comctl32.
// The driver finds its windows and controls as it finds the programs' (their window class
// and the ControlName property).
#define UNICODE
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <commctrl.h>

#include <string>

namespace {

// The main form and the inspector share this class, so FormProc tells them apart by whether the
// window has an owner.
constexpr wchar_t kFormClass[] = L"FloatingPointExplorerForm";
constexpr wchar_t kPictureClass[] = L"MinimalPicture";

// The place is that of the edit; its label goes in a fixed column at the left.
struct Field {
  int left, top, width, height;
  const wchar_t* label;
  const wchar_t* text;
};

// The inspector's fields at their design places, with a single-precision number's texts.
constexpr Field kFields[] = {
    {84, 8, 384, 30, L"Notice", L""},
    {84, 42, 384, 36, L"Shown", L"1.19209289550781E-7 (Memo1, single, line 24)"},
    {84, 82, 384, 22, L"Format", L"single"},
    {84, 108, 384, 60, L"Exact value", L"1.1920928955078125E-7 (17 significant digits)"},
    {84, 172, 384, 48, L"Bits", L"0 01101000 00000000000000000000000\nsign exponent significand"},
    {84, 224, 384, 22, L"Hex", L"0x34000000"},
    {84, 250, 384, 36, L"Below", L"1.19209282445354223251342773438E-7\n(gap 7.105427357601001858711242675781E-15)"},
    {84, 290, 384, 36, L"Above", L"1.19209303761637210845947265625E-7\n(gap 1.4210854715202003717422485351562E-14)"},
    {84, 330, 384, 36, L"Spacing", L"below 7.1054273576010018587E-15, above 1.4210854715202003717E-14"},
    {84, 370, 384, 116, L"Origin",
     L"e / 2: the exact result 1.1920928955078125E-7, exact in extended, exact on store.\n"
     L"1 + e = 1.00000011920928955078125 in extended, rounded to single: a tie, to even: 1."},
    {480, 302, 292, 184, L"About the steps",
     L"Each row halves e. The loop ends where 1 + e rounds to 1 in the chosen precision:\n"
     L"the last e is half the spacing of the numbers just above 1, and 1 + e is a tie."},
};

// Creates one control and gives it the font, since a standard control otherwise draws in the
// system font. A control with a name also gets the ControlName property.
HWND Create(const wchar_t* className, DWORD style, DWORD exStyle, int left, int top, int width, int height,
            HWND parent, const wchar_t* text, HFONT font, const wchar_t* name = nullptr) {
  const HWND hwnd = CreateWindowExW(exStyle, className, text, style, left, top, width, height, parent, nullptr,
                                    GetModuleHandleW(nullptr), nullptr);
  SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  // The property holds a global atom, not a pointer, because a pointer would mean nothing in
  // another process, whereas a global atom can be turned back into its text there.
  if (name) SetPropW(hwnd, L"ControlName", reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(GlobalAddAtomW(name))));
  return hwnd;
}

// A picture of some forty lines and a dozen texts, as the plots are.
LRESULT CALLBACK PictureProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProcW(hwnd, message, wParam, lParam);
  PAINTSTRUCT paint;
  // BeginPaint also clears the update region; without it the system would go on sending WM_PAINT.
  const HDC dc = BeginPaint(hwnd, &paint);
  RECT client;
  GetClientRect(hwnd, &client);
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  // CreateInspector stores the font in the window's user data before the picture can be painted.
  SelectObject(dc, reinterpret_cast<HFONT>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)));
  SetBkMode(dc, TRANSPARENT);
  for (int i = 0; i < 40; ++i) {
    MoveToEx(dc, 20 + i * 6, client.bottom - 30, nullptr);
    LineTo(dc, 20 + i * 6, client.bottom - 30 - (i * 37) % 200);
  }
  for (int i = 0; i < 12; ++i) {
    const std::wstring text = L"2^-" + std::to_wstring(i * 2);
    TextOutW(dc, 10 + i * 22, client.bottom - 20, text.c_str(), static_cast<int>(text.size()));
  }
  EndPaint(hwnd, &paint);
  return 0;
}

// Serves both windows. Closing the inspector only hides it, so its controls and texts are kept for
// the next opening; closing the main form destroys it and ends the program.
LRESULT CALLBACK FormProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE && GetWindow(hwnd, GW_OWNER)) {
    ShowWindow(hwnd, SW_HIDE);
    return 0;
  }
  // The inspector is destroyed together with its owner; the test leaves the quit message to the
  // main form.
  if (message == WM_DESTROY && !GetWindow(hwnd, GW_OWNER)) PostQuitMessage(0);
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

// A class background may be a system colour's index plus one, the one keeping index 0 distinct
// from no brush: COLOR_BTNFACE, 15, is passed as 16.
void Register(const wchar_t* name, WNDPROC procedure, int background) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(background + 1));
  windowClass.lpszClassName = name;
  RegisterClassExW(&windowClass);
}

// The inspector and the control that takes the focus when it is shown.
struct Inspector {
  HWND window, first;
};

// Builds the whole inspector while it is hidden: the window lacks WS_VISIBLE, and its children,
// though marked visible, appear only with it. An opening therefore pays for showing and painting,
// not for creating or filling.
Inspector CreateInspector(HWND owner, HFONT font) {
  const HWND window = CreateWindowExW(WS_EX_CONTROLPARENT, kFormClass, L"Inspector", WS_OVERLAPPEDWINDOW, 520, 0,
                                      804, 706, owner, nullptr, GetModuleHandleW(nullptr), nullptr);
  constexpr DWORD kText = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_LEFT;
  constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX;
  HWND first = nullptr;
  for (const Field& field : kFields) {
    Create(L"STATIC", kLabel, 0, 8, field.top + 2, 70, 13, window, field.label, font);
    const HWND text = Create(L"EDIT", kText, WS_EX_CLIENTEDGE, field.left, field.top, field.width, field.height, window, field.text,
           font);
    // The first field with a text takes the focus: Notice is empty, so it is Shown.
    if (!first && *field.text) first = text;
  }
  const HWND picture = Create(kPictureClass, WS_CHILD | WS_VISIBLE | WS_TABSTOP, WS_EX_CLIENTEDGE, 480, 8, 292,
                              270, window, L"", font);
  SetWindowLongPtrW(picture, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(font));
  Create(L"STATIC", kLabel, 0, 8, 494, 70, 13, window, L"Steps", font);
  // LVS_SHOWSELALWAYS keeps the selected row marked although the focus goes to an edit when the
  // window opens.
  const HWND steps = Create(WC_LISTVIEWW, WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL |
                            LVS_SHOWSELALWAYS, WS_EX_CLIENTEDGE, 8, 510, 764, 122, window, L"", font);
  // The first value is the mask of styles to change, the second their new state, so other extended
  // styles stay as they are.
  SendMessageW(steps, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
  const wchar_t* columns[] = {L"n", L"e", L"1 + e, exact", L"1 + e, stored"};
  for (int c = 0; c < 4; ++c) {
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.cx = c == 0 ? 40 : 220;
    // The structure serves for reading columns too, hence its non-const pointer; inserting only
    // reads the text.
    column.pszText = const_cast<wchar_t*>(columns[c]);
    column.iSubItem = c;
    SendMessageW(steps, LVM_INSERTCOLUMNW, c, reinterpret_cast<LPARAM>(&column));
  }
  for (int r = 0; r < 24; ++r) {
    // The list view copies each text, so the strings need to last only for their row's turn.
    std::wstring cells[] = {std::to_wstring(r), L"1.1920928955078125E-7", L"1.00000011920928955078125",
                            L"1.00000011920928955078125"};
    for (int c = 0; c < 4; ++c) {
      LVITEMW item{};
      item.mask = LVIF_TEXT;
      item.iItem = r;
      item.iSubItem = c;
      item.pszText = cells[c].data();
      // Column 0 inserts the row, and only then can the other three cells be set. The insertion
      // takes the row from iItem, while the text message takes it from its first parameter, r.
      SendMessageW(steps, c == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW, r, reinterpret_cast<LPARAM>(&item));
    }
  }
  // The mask names the bits to change; giving it the same value as the state switches both on.
  LVITEMW selected{};
  selected.state = selected.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  // Row 23 is the last of the 24, out of sight in a list this low until the next message scrolls
  // to it.
  SendMessageW(steps, LVM_SETITEMSTATE, 23, reinterpret_cast<LPARAM>(&selected));
  SendMessageW(steps, LVM_ENSUREVISIBLE, 23, FALSE);
  return {window, first};
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
  // Loads and registers the list view's class, which must exist before CreateInspector makes one.
  INITCOMMONCONTROLSEX common{sizeof common, ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&common);
  Register(kFormClass, FormProc, COLOR_BTNFACE);
  Register(kPictureClass, PictureProc, COLOR_WINDOW);
  const HFONT font = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
  const HWND form = CreateWindowExW(WS_EX_CONTROLPARENT, kFormClass, L"Minimal", WS_OVERLAPPEDWINDOW, 0, 0, 500, 200,
                                    nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  Create(L"BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 8, 8, 75, 25, form, L"Run", font,
         L"Button1");
  Create(L"EDIT", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, 8, 40, 200, 21, form,
         L"1.19209289550781E-7", font, L"Edit2");
  const Inspector inspector = CreateInspector(form, font);
  ShowWindow(form, show);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Caught in the loop because the key goes to whichever control has the focus, not to the form.
    // GetKeyState is negative while the key is down, as of this message.
    if (message.message == WM_KEYDOWN && message.wParam == 'I' && GetKeyState(VK_CONTROL) < 0) {
      ShowWindow(inspector.window, SW_SHOW);
      SetForegroundWindow(inspector.window);
      // Comes after the activation, which would otherwise leave the focus on the window itself.
      SetFocus(inspector.first);
      continue;
    }
    // Tested before IsDialogMessageW, which would take Escape as a cancel command. GA_ROOT follows
    // parents but not owners, so a control of the inspector leads to the inspector and Escape in
    // the main form passes on.
    if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE &&
        GetAncestor(message.hwnd, GA_ROOT) == inspector.window) {
      ShowWindow(inspector.window, SW_HIDE);
      SetForegroundWindow(form);
      continue;
    }
    // Picks whichever of the two windows the message belongs to, so that Tab moves within that
    // one; a message without a window has no root and is dispatched as usual.
    const HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (root && IsDialogMessageW(root, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
