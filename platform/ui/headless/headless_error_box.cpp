// The error box as a record of what the layer asked it to show.
#include <cfenv>

#include "headless_access.h"
#include "numeric/fp_setting.h"

namespace {
std::vector<headless::ShownBox> shownBoxes;
bool boxDisturbsSetting = false;
}  // namespace

namespace headless {
std::vector<ShownBox>& ShownBoxes() { return shownBoxes; }
void SetBoxDisturbsSetting(bool disturbs) { boxDisturbsSetting = disturbs; }
}  // namespace headless

namespace window_system {

void ShowErrorBox(const std::string& caption, const std::string& text, const std::string& copyText) {
  shownBoxes.push_back({caption, text, copyText, FloatingPointSettingInForce()});
  if (boxDisturbsSetting) std::fesetround(FE_UPWARD);
}

}  // namespace window_system
