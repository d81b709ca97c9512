// Saving in the browser is a download: the bytes as a Blob, handed over by a link with the
// download attribute, clicked once.
#include "web_native.h"

using emscripten::val;

namespace window_system {

SaveChoice AskSavePath(const std::string&, const std::vector<FileType>&) { return {}; }

void Download(const std::string& name, const std::string& bytes, const std::string& mimeType) {
  // A copy of the bytes: a view into the heap would not outlive this call.
  val copy = val::global("Uint8Array").new_(
      val(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data()))));
  val parts = val::array();
  parts.call<void>("push", copy);
  val options = val::object();
  options.set("type", mimeType);
  val blob = val::global("Blob").new_(parts, options);
  val url = val::global("URL").call<val>("createObjectURL", blob);
  val link = web::CreateElement("a");
  link.set("href", url);
  link.set("download", name);
  link.set("hidden", true);
  web::Document()["body"].call<void>("appendChild", link);
  link.call<void>("click");
  link.call<void>("remove");
  // Freed once the browser has taken the download up.
  val::global("setTimeout")(val::global("URL")["revokeObjectURL"].call<val>("bind", val::global("URL"), url), 0);
}

std::vector<Colour> PaintPixels(const NativeControl&, const Drawing&, int, int) { return {}; }

}  // namespace window_system

// links.js keeps the page's link and offers it (the clipboard, else a box to copy from).
namespace window_system {

std::string PageLink() {
  val link = val::global("explorersLink");
  return link.typeOf().as<std::string>() == "function" ? link().as<std::string>() : std::string();
}

void OfferLink(const std::string& link) {
  val offer = val::global("explorersOfferLink");
  if (offer.typeOf().as<std::string>() == "function") offer(link);
  else CopyToClipboard(link);
}

}  // namespace window_system
