// The save dialog answered as a test says, downloads kept; a picture's pixels are its fills
// on white, for no text is drawn headless.
#include "headless_files.h"

#include <algorithm>

namespace headless {

std::vector<SaveDialog>& SaveDialogsShown() {
  static std::vector<SaveDialog> shown;
  return shown;
}

// The answer stays set after a dialog has used it, so a test resets it to have the next one
// cancelled.
std::optional<window_system::SaveChoice>& SaveAnswer() {
  static std::optional<window_system::SaveChoice> answer;
  return answer;
}

namespace {
bool downloads = false;
}
void SetSavesByDownload(bool on) { downloads = on; }
bool SavesByDownload() { return downloads; }

std::vector<Downloaded>& Downloads() {
  static std::vector<Downloaded> kept;
  return kept;
}

}  // namespace headless

namespace window_system {

// The request is recorded even when no answer is set; the caller then gets a default SaveChoice.
SaveChoice AskSavePath(const std::string& suggested, const std::vector<FileType>& types) {
  headless::SaveDialogsShown().push_back({suggested, types});
  return headless::SaveAnswer().value_or(SaveChoice{});
}

void Download(const std::string& name, const std::string& bytes, const std::string& mimeType) {
  headless::Downloads().push_back({name, bytes, mimeType});
}

std::vector<Colour> PaintPixels(const NativeControl&, const Drawing& drawing, int width, int height) {
  // Pixels are stored row by row from the top. A negative width or height counts as 0 and gives an
  // empty picture.
  std::vector<Colour> pixels(static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)),
                             0xFFFFFF);
  // Later fills cover earlier ones. Each is clipped to the picture, which keeps the index in
  // range: an area with Left -2 and Width 5 paints x from 0 to 2. At width 4, pixel (1, 2) has
  // index 2 * 4 + 1 = 9.
  for (const Drawing::Fill& fill : drawing.fills)
    for (int y = std::max(fill.area.Top, 0); y < std::min(fill.area.Top + fill.area.Height, height); ++y)
      for (int x = std::max(fill.area.Left, 0); x < std::min(fill.area.Left + fill.area.Width, width); ++x)
        pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = fill.colour;
  return pixels;
}

}  // namespace window_system

namespace headless {

std::string& PageLinkForTests() {
  static std::string link;
  return link;
}

}  // namespace headless

namespace window_system {

std::string PageLink() { return headless::PageLinkForTests(); }
// The link replaces what was on the headless clipboard, where a test can read it.
void OfferLink(const std::string& link) { CopyToClipboard(link); }

}  // namespace window_system
