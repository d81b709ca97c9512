// The error box as a record of what the layer asked it to show.
#include <cfenv>
#include <functional>

#include "headless_access.h"
#include "numeric/fp_setting.h"

namespace {
std::vector<headless::ShownBox> shownBoxes;
bool boxDisturbsSetting = false;
std::function<void()> boxLoop;
bool boxShown = false;
}  // namespace

namespace headless {
std::vector<ShownBox>& ShownBoxes() { return shownBoxes; }
void SetBoxDisturbsSetting(bool disturbs) { boxDisturbsSetting = disturbs; }
void SetBoxLoop(std::function<void()> loop) { boxLoop = std::move(loop); }
bool BoxShown() { return boxShown; }
void CloseBox() { boxShown = false; }
}  // namespace headless

namespace window_system {

void ShowErrorBox(const std::string& caption, const std::string& text, const std::string& copyText) {
  shownBoxes.push_back({caption, text, copyText, FloatingPointSettingInForce()});
  if (boxDisturbsSetting) std::fesetround(FE_UPWARD);
  boxShown = true;
  while (boxShown && boxLoop) boxLoop();
  boxShown = false;
}

}  // namespace window_system
