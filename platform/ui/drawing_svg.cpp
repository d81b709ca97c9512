/*
 * Builds the whole picture as one string, front to back: header, optional description, white
 * background, then fills, lines, dots and texts. SVG paints in document order, so that sequence
 * decides what covers what. The helpers turn colours, numbers, alignment and free text into
 * attribute values or content that keeps the XML well formed.
 */
#include "drawing_svg.h"

#include <cstdio>

namespace {

using window_system::Drawing;

std::string Colour(window_system::Colour colour) {
  // Room for "#", six digits and the terminator; the mask drops bits above the low 24, so 0xFF
  // gives "#0000ff" and no value overruns six digits.
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(colour & 0xFFFFFFu));
  return text;
}

std::string N(int value) { return std::to_string(value); }

// One pass over the input, so the ampersand of an entity just written is not escaped again: "a<b"
// becomes "a&lt;b".
std::string Escaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

const char* Anchor(window_system::TextAlign align) {
  switch (align) {
    case window_system::TextAlign::Centre: return "middle";
    case window_system::TextAlign::End: return "end";
    case window_system::TextAlign::Start: break;
  }
  return "start";
}

}  // namespace

std::string DrawingSvg(const Drawing& drawing, int width, int height, int lineHeight) {
  // A line of text is about 1.2 font sizes; its baseline about 0.8 of the line below its top.
  const int fontSize = (lineHeight * 5 + 3) / 6;
  // The added 2 rounds to the nearest pixel: a line height of 18 gives 74 / 5 = 14.
  const int baseline = (lineHeight * 4 + 2) / 5;
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + N(width) + "\" height=\"" + N(height) +
                    "\" viewBox=\"0 0 " + N(width) + " " + N(height) + "\" font-family=\"sans-serif\" font-size=\"" +
                    N(fontSize) + "\">\n";
  if (!drawing.description.empty()) svg += "<desc>" + Escaped(drawing.description) + "</desc>\n";
  svg += "<rect width=\"" + N(width) + "\" height=\"" + N(height) + "\" fill=\"#ffffff\"/>\n";
  for (const Drawing::Fill& fill : drawing.fills)
    svg += "<rect x=\"" + N(fill.area.Left) + "\" y=\"" + N(fill.area.Top) + "\" width=\"" + N(fill.area.Width) +
           "\" height=\"" + N(fill.area.Height) + "\" fill=\"" + Colour(fill.colour) + "\"/>\n";
  for (const Drawing::Line& line : drawing.lines) {
    svg += "<polyline fill=\"none\" stroke=\"" + Colour(line.colour) + "\" stroke-width=\"" + N(line.width) + "\"" +
           (line.dashed ? " stroke-dasharray=\"4 3\"" : "") + " points=\"";
    // The blank goes before each point but the first: (1,2) and (3,4) give "1,2 3,4".
    for (std::size_t i = 0; i < line.points.size(); ++i)
      svg += (i ? " " : "") + N(line.points[i].X) + "," + N(line.points[i].Y);
    svg += "\"/>\n";
  }
  for (const Drawing::Dot& dot : drawing.dots)
    svg += "<circle cx=\"" + N(dot.centre.X) + "\" cy=\"" + N(dot.centre.Y) + "\" r=\"" + N(dot.radius) + "\" fill=\"" +
           Colour(dot.colour) + "\"/>\n";
  // SVG places text by its baseline, while at.Y is the top edge, hence the added offset.
  for (const Drawing::Text& text : drawing.texts)
    svg += "<text x=\"" + N(text.at.X) + "\" y=\"" + N(text.at.Y + baseline) + "\" fill=\"" + Colour(text.colour) +
           "\" text-anchor=\"" + Anchor(text.align) + "\">" + Escaped(text.text) + "</text>\n";
  return svg + "</svg>\n";
}
