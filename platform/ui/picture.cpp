/*
 * Keeps the last drawing shown, so that saving can render it again, as SVG or PNG, at the
 * control's size at that moment.
 */
#include "picture.h"

#include "drawing_svg.h"
#include "file_save.h"
#include "png_encoding.h"

TPicture::TPicture(NativeWindow& window, const TControlProperties& properties)
    : TControl(window, window_system::ControlKind::Picture, properties) {
  KeepLayerMenu();
}

void TPicture::SetDrawing(const window_system::Drawing& drawing) {
  drawing_ = drawing;
  drawn_ = true;
  window_system::SetDrawing(Native(), drawing);
}

std::string TPicture::Svg() const { return DrawingSvg(drawing_, Width(), Height(), LineHeight()); }

std::string TPicture::Png() const {
  const std::vector<window_system::Colour> pixels = window_system::PaintPixels(Native(), drawing_, Width(), Height());
  // EncodePng reads width times height pixels without checking, so an empty result must stop here.
  if (pixels.empty()) return {};
  return EncodePng(pixels, Width(), Height());
}

std::vector<TMenuEntry> TPicture::KindEntries() const {
  return {{"Save picture...", "", drawn_, [this] {
             // The type is a place in this list, counted from 0: 1 gives the PNG, otherwise the
             // SVG.
             SaveToFile("picture", {{"SVG picture", "svg", "image/svg+xml"}, {"PNG picture", "png", "image/png"}},
                        [this](std::size_t type) { return type == 1 ? Png() : Svg(); });
           }}};
}
