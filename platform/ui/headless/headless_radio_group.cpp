// A radio group as a record: its items, where the layer put each, the checked one.
#include "headless_access.h"

namespace headless {
void Select(const TControl& radioGroup, int index) { radioGroup.Native().checked = index; }
}  // namespace headless

namespace window_system {

void SetItems(NativeControl& group, const std::vector<std::string>& items) {
  group.items = items;
  group.itemBounds.assign(items.size(), Bounds{});
  group.checked = -1;
}

int CaptionHeight(const NativeControl&) { return headless::kGroupCaptionHeight; }

void PlaceItem(NativeControl& group, int index, Bounds bounds) {
  group.itemBounds.at(static_cast<std::size_t>(index)) = bounds;
}

int CheckedItem(const NativeControl& group) { return group.checked; }
void CheckItem(NativeControl& group, int index) { group.checked = index; }

}  // namespace window_system
