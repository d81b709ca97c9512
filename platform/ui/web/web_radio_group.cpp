// Radio groups in the page: a fieldset with a legend and one label per item holding its
// radio input; the inputs share the group's name, so the browser makes them one group.
#include "web_native.h"

using emscripten::val;
using window_system::Bounds;

namespace web {

val Radios(const NativeControl& group) {
  return group.element.call<val>("querySelectorAll", std::string("input[type=radio]"));
}

}  // namespace web

namespace window_system {

void SetItems(NativeControl& radioGroup, const std::vector<std::string>& items) {
  val rows = radioGroup.element.call<val>("querySelector", std::string(".items"));
  rows.set("textContent", std::string());
  for (std::size_t i = 0; i < items.size(); ++i) {
    val row = web::CreateElement("label", "item");
    val radio = web::CreateElement("input");
    radio.set("type", std::string("radio"));
    radio.set("name", radioGroup.name);
    radio.set("id", radioGroup.name + "_" + std::to_string(i));
    radio.set("value", std::to_string(i));
    row.call<void>("appendChild", radio);
    row.call<void>("append", items[i]);
    rows.call<void>("appendChild", row);
  }
}

// The legend's 13-pixel line and a gap of two below it.
int CaptionHeight(const NativeControl&) { return 15; }

// Relative to the group's frame, as every control is to the client area.
void PlaceItem(NativeControl& radioGroup, int index, Bounds bounds) {
  val rows = radioGroup.element.call<val>("querySelectorAll", std::string(".item"));
  if (index < 0 || index >= rows["length"].as<int>()) return;
  rows[index]["style"].set("cssText", web::PlaceStyle(bounds));
}

int CheckedItem(const NativeControl& radioGroup) {
  val radios = web::Radios(radioGroup);
  const int count = radios["length"].as<int>();
  for (int i = 0; i < count; ++i) {
    if (radios[i]["checked"].as<bool>()) return i;
  }
  return -1;
}

void CheckItem(NativeControl& radioGroup, int index) {
  val radios = web::Radios(radioGroup);
  const int count = radios["length"].as<int>();
  for (int i = 0; i < count; ++i) radios[i].set("checked", i == index);
}

}  // namespace window_system
