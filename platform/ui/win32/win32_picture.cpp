// Pictures on Win32: a child window of its own class that paints the layer's Drawing with
// GDI, into a bitmap first so that a repaint does not flicker. The drawing is in design
// pixels and is scaled to the window's DPI like every control. Its description is its
// window text, which screen readers take for its name. A tab stop: clicked or tabbed to,
// it takes the focus and shows the focus rectangle.
#include "win32_native.h"  // windows.h, before the other Win32 headers

#include <algorithm>
#include <vector>

#include "win32_dpi.h"
#include "win32_font.h"
#include "win32_text.h"

namespace {

constexpr wchar_t kPictureClass[] = L"FloatingPointExplorerPicture";

COLORREF ColourOf(window_system::Colour colour) {
  return RGB((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

class Painter {
 public:
  Painter(HDC dc, int dpi) : dc_(dc), dpi_(dpi) {}

  int S(int design) const { return win32::Scaled(design, dpi_); }

  void Paint(const window_system::Drawing::Fill& fill) const {
    const RECT area{S(fill.area.Left), S(fill.area.Top), S(fill.area.Left + fill.area.Width),
                    S(fill.area.Top + fill.area.Height)};
    SetBkColor(dc_, ColourOf(fill.colour));  // ExtTextOut's opaque fill: no brush to make
    ExtTextOutW(dc_, 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);
  }

  void Paint(const window_system::Drawing::Line& line) const {
    if (line.points.size() < 2) return;
    LOGBRUSH brush{BS_SOLID, ColourOf(line.colour), 0};
    const DWORD style = PS_GEOMETRIC | (line.dashed ? PS_DASH : PS_SOLID) | PS_ENDCAP_FLAT | PS_JOIN_MITER;
    HPEN pen = ExtCreatePen(style, static_cast<DWORD>(std::max(1, S(line.width))), &brush, 0, nullptr);
    const HGDIOBJ old = SelectObject(dc_, pen);
    std::vector<POINT> points;
    points.reserve(line.points.size());
    for (const window_system::Point& p : line.points) points.push_back({S(p.X), S(p.Y)});
    Polyline(dc_, points.data(), static_cast<int>(points.size()));
    SelectObject(dc_, old);
    DeleteObject(pen);
  }

  void Paint(const window_system::Drawing::Dot& dot) const {
    HBRUSH brush = CreateSolidBrush(ColourOf(dot.colour));
    const HGDIOBJ oldBrush = SelectObject(dc_, brush);
    const HGDIOBJ oldPen = SelectObject(dc_, GetStockObject(NULL_PEN));
    const int x = S(dot.centre.X), y = S(dot.centre.Y), r = std::max(1, S(dot.radius));
    Ellipse(dc_, x - r, y - r, x + r + 1, y + r + 1);  // NULL_PEN: the right and bottom edge are left out
    SelectObject(dc_, oldPen);
    SelectObject(dc_, oldBrush);
    DeleteObject(brush);
  }

  void Paint(const window_system::Drawing::Text& text) const {
    const UINT along = text.align == window_system::TextAlign::Centre ? TA_CENTER
                       : text.align == window_system::TextAlign::End  ? TA_RIGHT
                                                                       : TA_LEFT;
    SetTextAlign(dc_, TA_TOP | TA_NOUPDATECP | along);
    SetTextColor(dc_, ColourOf(text.colour));
    SetBkMode(dc_, TRANSPARENT);
    const std::wstring wide = win32::Wide(text.text);
    ExtTextOutW(dc_, S(text.at.X), S(text.at.Y), 0, nullptr, wide.c_str(), static_cast<UINT>(wide.size()), nullptr);
    SetBkMode(dc_, OPAQUE);
  }

 private:
  HDC dc_;
  int dpi_;
};

void PaintPicture(HWND hwnd, HDC target) {
  RECT client{};
  GetClientRect(hwnd, &client);
  HDC dc = CreateCompatibleDC(target);
  HBITMAP bitmap = CreateCompatibleBitmap(target, client.right, client.bottom);
  const HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  const int dpi = win32::DpiOf(hwnd);
  const HGDIOBJ oldFont = SelectObject(dc, win32::FormFont(dpi));
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));  // the form's, where the drawing leaves it
  if (const NativeControl* picture = win32::ControlOfWindow(hwnd); picture && picture->drawing) {
    const Painter painter(dc, dpi);
    const window_system::Drawing& drawing = *picture->drawing;
    for (const auto& fill : drawing.fills) painter.Paint(fill);
    for (const auto& line : drawing.lines) painter.Paint(line);
    for (const auto& dot : drawing.dots) painter.Paint(dot);
    for (const auto& text : drawing.texts) painter.Paint(text);
  }
  if (GetFocus() == hwnd) {
    RECT focus = client;
    InflateRect(&focus, -1, -1);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));
    DrawFocusRect(dc, &focus);
  }
  BitBlt(target, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

LRESULT CALLBACK PictureWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // painted whole in WM_PAINT
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(hwnd, &paint);
      PaintPicture(hwnd, dc);
      EndPaint(hwnd, &paint);
      return 0;
    }
    case WM_SIZE:
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      SetFocus(hwnd);
      return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

namespace win32 {

const wchar_t* PictureClass() {
  static const bool registered = [] {
    RegisterWindowClass(kPictureClass, PictureWindowProc, nullptr);
    return true;
  }();
  (void)registered;
  return kPictureClass;
}

}  // namespace win32

namespace window_system {

void SetDrawing(NativeControl& picture, const Drawing& drawing) {
  picture.drawing = drawing;
  SetWindowTextW(picture.hwnd, win32::Wide(drawing.description).c_str());
  InvalidateRect(picture.hwnd, nullptr, FALSE);
}

// At 96 DPI, the design pixels, into a top-down 32-bit DIB whose bytes are read back.
std::vector<Colour> PaintPixels(const NativeControl& picture, const Drawing& drawing, int width, int height) {
  (void)picture;
  if (width <= 0 || height <= 0) return {};
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap || !bits) {
    DeleteDC(dc);
    return {};
  }
  const HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  constexpr int kDesignDpi = 96;
  const HGDIOBJ oldFont = SelectObject(dc, win32::FormFont(kDesignDpi));
  const RECT all{0, 0, width, height};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  const Painter painter(dc, kDesignDpi);
  for (const auto& fill : drawing.fills) painter.Paint(fill);
  for (const auto& line : drawing.lines) painter.Paint(line);
  for (const auto& dot : drawing.dots) painter.Paint(dot);
  for (const auto& text : drawing.texts) painter.Paint(text);
  GdiFlush();
  const auto* pixels = static_cast<const std::uint32_t*>(bits);  // 0x00RRGGBB in a 32-bit BI_RGB DIB
  std::vector<Colour> colours(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (Colour& c : colours) c &= 0xFFFFFFu;
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return colours;
}

}  // namespace window_system
