// The programs on screens of 144 and 192 dots per inch (Wine takes the DPI from the
// prefix's LogPixels when a program starts): the form and every control are the 96-DPI
// layout scaled by DPI / 96, to the pixel, and the text is drawn in a font scaled alike.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "program_driver.h"

namespace {

using driver::Program;

// The user's screen DPI, as the display settings write it; 96 again whatever happens.
void SetScreenDpi(DWORD dpi) {
  RegSetKeyValueW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"LogPixels", REG_DWORD, &dpi, sizeof dpi);
}

struct Layout {
  SIZE client{};
  std::vector<RECT> controls;  // every child of the form, in z-order, in client coordinates
  std::vector<bool> labels;     // which of them are labels
  int lineHeight = 0;           // the memo's, where there is one: the font's
};

Layout LayoutOf(const Program& program) {
  Layout layout;
  RECT client{};
  GetClientRect(program.Form(), &client);
  layout.client = {client.right, client.bottom};
  for (HWND child = GetWindow(program.Form(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(HWND_DESKTOP, program.Form(), reinterpret_cast<POINT*>(&r), 2);
    layout.controls.push_back(r);
    wchar_t className[32] = {};
    GetClassNameW(child, className, 32);
    layout.labels.push_back(lstrcmpiW(className, L"Static") == 0);
  }
  if (program.Text(program.Form()) == "Macine epsilon") {
    const HWND memo = program.Control("Memo1");
    SendMessageW(memo, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"1\r\n2"));
    const auto y = [&](int at) { return static_cast<short>(HIWORD(SendMessageW(memo, EM_POSFROMCHAR, at, 0))); };
    layout.lineHeight = y(3) - y(0);
  }
  return layout;
}

RECT Scaled(const RECT& r, int dpi) {
  const LONG left = MulDiv(r.left, dpi, 96), top = MulDiv(r.top, dpi, 96);
  return {left, top, left + MulDiv(r.right - r.left, dpi, 96), top + MulDiv(r.bottom - r.top, dpi, 96)};
}

std::string Text(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x" +
         std::to_string(r.bottom - r.top);
}

class ScreenDpi : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    // This process sees every window in its own pixels, as a per-monitor aware program.
    SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  }
  void TearDown() override { SetScreenDpi(96); }
};

TEST_P(ScreenDpi, EveryControlIsTheDesignScaledToThePixel) {
  const char* name = GetParam();
  SetScreenDpi(96);
  Layout design;
  {
    Program program(name);
    design = LayoutOf(program);
  }
  ASSERT_FALSE(design.controls.empty());
  for (const int dpi : {144, 192}) {
    SCOPED_TRACE(std::to_string(dpi) + " DPI");
    SetScreenDpi(static_cast<DWORD>(dpi));
    Program program(name);
    const Layout layout = LayoutOf(program);
    EXPECT_EQ(layout.client.cx, MulDiv(design.client.cx, dpi, 96));
    EXPECT_EQ(layout.client.cy, MulDiv(design.client.cy, dpi, 96));
    ASSERT_EQ(layout.controls.size(), design.controls.size());
    for (std::size_t i = 0; i < layout.controls.size(); ++i) {
      const RECT expected = Scaled(design.controls[i], dpi), seen = layout.controls[i];
      if (!design.labels[i]) {
        EXPECT_EQ(Text(seen), Text(expected)) << "control " << i;
        continue;
      }
      // A label is as wide as its caption at least: where hinting makes the text in the
      // scaled font a pixel or two wider than scaled, so is the label.
      EXPECT_EQ(Text({seen.left, seen.top, seen.left, seen.bottom}),
                Text({expected.left, expected.top, expected.left, expected.bottom}))
          << "label " << i;
      EXPECT_GE(seen.right - seen.left, expected.right - expected.left) << "label " << i;
      EXPECT_LE(seen.right - seen.left, expected.right - expected.left + 2) << "label " << i;
    }
    EXPECT_NEAR(layout.lineHeight, MulDiv(design.lineHeight, dpi, 96), 1) << "the text is scaled too";
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, ScreenDpi, testing::Values("Zelvar", "Quindle2", "Quindle1"));

}  // namespace
