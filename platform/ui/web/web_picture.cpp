// A picture: the layer's Drawing as SVG, painted in the drawing's order (fills, lines,
// dots, texts), in the page's font; screen readers read its description. One write of the
// whole picture, so that a new one costs one layout.
#include <cstdio>

#include "web_native.h"

using emscripten::val;
using window_system::Drawing;

namespace {

// The mask keeps the low 24 bits, so there are six hex digits at most and the text fits its eight
// bytes with "#" and the terminator: 255 gives "#0000ff", blue.
std::string Colour(window_system::Colour colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(colour & 0xffffffu));
  return text;
}

std::string Number(int value) { return std::to_string(value); }

const char* Anchor(window_system::TextAlign align) {
  switch (align) {
    case window_system::TextAlign::Centre: return "middle";
    case window_system::TextAlign::End: return "end";
    case window_system::TextAlign::Start: break;
  }
  return "start";
}

// SVG paints in document order, so the order of these loops decides what covers what. Only the
// texts need escaping; the rest is numbers and fixed words.
std::string Markup(const Drawing& drawing) {
  std::string svg;
  for (const Drawing::Fill& fill : drawing.fills)
    svg += "<rect x=\"" + Number(fill.area.Left) + "\" y=\"" + Number(fill.area.Top) + "\" width=\"" +
           Number(fill.area.Width) + "\" height=\"" + Number(fill.area.Height) + "\" fill=\"" + Colour(fill.colour) +
           "\"/>";
  for (const Drawing::Line& line : drawing.lines) {
    // The quote left open after the width is closed by whichever piece follows: a dashed line of
    // width 1 gives stroke-width="1" stroke-dasharray="4 3" points=", a solid one goes straight to
    // points. Without fill="none" the browser would fill the shape in black.
    svg += "<polyline fill=\"none\" stroke=\"" + Colour(line.colour) + "\" stroke-width=\"" + Number(line.width) +
           (line.dashed ? "\" stroke-dasharray=\"4 3" : "") + "\" points=\"";
    for (const window_system::Point& p : line.points) svg += Number(p.X) + "," + Number(p.Y) + " ";
    svg += "\"/>";
  }
  for (const Drawing::Dot& dot : drawing.dots)
    svg += "<circle cx=\"" + Number(dot.centre.X) + "\" cy=\"" + Number(dot.centre.Y) + "\" r=\"" +
           Number(dot.radius) + "\" fill=\"" + Colour(dot.colour) + "\"/>";
  for (const Drawing::Text& text : drawing.texts)
    svg += "<text x=\"" + Number(text.at.X) + "\" y=\"" + Number(text.at.Y) + "\" fill=\"" + Colour(text.colour) +
           "\" text-anchor=\"" + Anchor(text.align) + "\">" + web::Escaped(text.text) + "</text>";
  return svg;
}

}  // namespace

namespace web {

val CreatePictureElement() {
  // Made in the SVG namespace, since a plain createElement would give an unknown HTML element that
  // draws nothing.
  val picture = Document().call<val>("createElementNS", std::string("http://www.w3.org/2000/svg"), std::string("svg"));
  // Set as an attribute because an SVG element's className is not a plain string.
  picture.call<void>("setAttribute", std::string("class"), std::string("control picture"));
  picture.call<void>("setAttribute", std::string("role"), std::string("img"));
  picture.call<void>("setAttribute", std::string("tabindex"), std::string("0"));
  picture.call<void>("setAttribute", std::string("aria-label"), std::string());
  return picture;
}

}  // namespace web

namespace window_system {

void SetDrawing(NativeControl& picture, const Drawing& drawing) {
  if (picture.kind != ControlKind::Picture) return;
  // Replaces all earlier shapes; an empty drawing clears the picture.
  picture.element.set("innerHTML", Markup(drawing));
  // Not escaped: setAttribute takes the text as it is, without parsing markup.
  picture.element.call<void>("setAttribute", std::string("aria-label"), drawing.description);
}

}  // namespace window_system
