// The yardstick for the programs' start: a minimal Win32 program with Quindle2's window and
// controls (two buttons, seven edits, seven labels, the same places, texts and font, per-
// monitor DPI aware and scaled alike), written straight on user32 with nothing else.
#define UNICODE
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

// Places and sizes are in pixels at 96 dpi; wWinMain scales them to the window's dpi.
struct Control {
  const wchar_t* className;
  DWORD style;
  int left, top, width, height;
  const wchar_t* text;
};

constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX;
constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// Controls are created in this order, which is also the Tab order: Run Single comes first and Run
// Double last, whatever their places.
constexpr Control kControls[] = {
    {L"BUTTON", kButton, 8, 16, 75, 25, L"Run Single"},  {L"EDIT", kEdit, 136, 40, 153, 21, L"EditN"},
    {L"EDIT", kEdit, 136, 64, 153, 21, L"EditSum"},      {L"EDIT", kEdit, 344, 64, 153, 21, L"EditE"},
    {L"EDIT", kEdit, 136, 8, 153, 21, L"-9.5"},          {L"EDIT", kEdit, 336, 8, 153, 21, L"1.0e-9"},
    {L"STATIC", kLabel, 96, 16, 19, 13, L"X = "},        {L"STATIC", kLabel, 296, 16, 29, 13, L"eps = "},
    {L"STATIC", kLabel, 96, 48, 20, 13, L"N = "},        {L"STATIC", kLabel, 96, 72, 21, 13, L"Sum"},
    {L"STATIC", kLabel, 296, 72, 37, 13, L"exp(x) ="},   {L"STATIC", kLabel, 96, 96, 32, 13, L"1/Sum"},
    {L"EDIT", kEdit, 136, 88, 153, 21, L"EditSumI"},     {L"STATIC", kLabel, 296, 96, 31, 13, L"exp(-x)"},
    {L"EDIT", kEdit, 344, 88, 153, 21, L"EditEI"},       {L"BUTTON", kButton, 8, 48, 75, 25, L"Run Double"},
};

// Closing the window reaches DefWindowProcW, which destroys it; the quit message posted then ends
// the loop in wWinMain.
LRESULT CALLBACK FormProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  // This has to come before the first window is created, since a window takes its dpi awareness at
  // creation.
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = FormProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"MinimalForm";
  RegisterClassExW(&windowClass);
  // Created hidden and without a size, because the dpi to scale by can be asked only of an
  // existing window.
  const HWND form = CreateWindowExW(WS_EX_CONTROLPARENT, L"MinimalForm", L"Exp", WS_OVERLAPPEDWINDOW, 0, 0, 0, 0,
                                    nullptr, nullptr, instance, nullptr);
  const int dpi = static_cast<int>(GetDpiForWindow(form));
  // MulDiv rounds to the nearest pixel: at 144 dpi a width of 75 becomes 112.5, so 113.
  const auto scaled = [dpi](int pixels) { return MulDiv(pixels, dpi, 96); };
  // The client area's size; the next call widens it by caption and borders, which moves left and
  // top below zero, so the window's size is taken as differences.
  RECT frame{0, 0, scaled(514), scaled(121)};
  AdjustWindowRectExForDpi(&frame, WS_OVERLAPPEDWINDOW, FALSE, WS_EX_CONTROLPARENT, static_cast<UINT>(dpi));
  SetWindowPos(form, nullptr, scaled(201), scaled(173), frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  // A negative height asks for the height of the characters, without the internal leading.
  const HFONT font = CreateFontW(-scaled(11), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                 OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                 DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
  for (const Control& c : kControls) {
    // Of the three class names only EDIT starts with E, so only the edits get the sunken edge.
    const HWND hwnd = CreateWindowExW(c.className[0] == L'E' ? WS_EX_CLIENTEDGE : 0, c.className, c.text, c.style,
                                      scaled(c.left), scaled(c.top), scaled(c.width), scaled(c.height), form,
                                      nullptr, instance, nullptr);
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  ShowWindow(form, show);
  MSG message;
  // Both the quit message (0) and an error (-1) end the loop.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Tab and the other dialog keys are handled here; a message it has taken must not be
    // dispatched again.
    if (IsDialogMessageW(form, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
