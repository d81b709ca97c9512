#include "plot_drawing.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "ui/digit_groups.h"

namespace {

using window_system::Colour;
using window_system::Drawing;
using window_system::Point;
using window_system::TextAlign;

constexpr Colour kBackground = 0xFFFFFF;
constexpr Colour kInk = 0x202020;
constexpr Colour kQuiet = 0x505050;  // the caption, the key, band labels
constexpr Colour kGrid = 0xE0E0E0;
constexpr Colour kBandShades[] = {0xDCE6F5, 0xEEF2F9};
constexpr Colour kSeriesColours[] = {0x1F5FBF, 0xC0392B, 0x2E8B57, 0x8E44AD};
constexpr Colour kMarker = 0x505050;
constexpr Colour kEmphasis = 0xD35400;
constexpr int kPad = 4;
constexpr int kTick = 4;
constexpr int kSample = 14;  // a legend entry's line or swatch
constexpr int kIndent = 12;  // a key entry's further lines
constexpr int kLetterLimit = 26;

Colour SeriesColour(std::size_t index) { return kSeriesColours[index % std::size(kSeriesColours)]; }

// Axis units to pixels along [low, high] (high may be less than low: the y axis runs up).
struct Scale {
  double from, to;
  int low, high;
  int operator()(double v) const {
    const double span = to - from;
    const double t = span == 0 || !std::isfinite(v) ? 0.5 : (v - from) / span;
    return low + static_cast<int>(std::lround(std::clamp(t, 0.0, 1.0) * (high - low)));
  }
  bool Holds(double v) const { return std::isfinite(v) && v >= std::min(from, to) && v <= std::max(from, to); }
};

struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool Meets(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
  bool Within(const Box& o) const { return left >= o.left && top >= o.top && right <= o.right && bottom <= o.bottom; }
};

std::size_t CharacterLength(const std::string& text, std::size_t at) {
  const auto c = static_cast<unsigned char>(text[at]);
  const std::size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
  return std::min(n, text.size() - at);
}

// `text` in lines no wider than `width`: broken at spaces, and a word wider than a line
// (a long number) broken between its characters.
std::vector<std::string> Wrap(const std::string& text, int width, const TextMetrics& m) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(at, end - at);
    at = end + 1;
    const std::string joined = line.empty() ? word : line + " " + word;
    if (m.width(joined) <= width) {
      line = joined;
      continue;
    }
    if (!line.empty() && m.width(word) <= width) {
      lines.push_back(line);
      line = word;
      continue;
    }
    // Too long for any line: as much as fits after what the line holds, then on.
    std::string rest = line.empty() ? word : line + " " + word;
    while (m.width(rest) > width) {
      std::size_t cut = 0;
      while (cut < rest.size()) {
        const std::size_t next = cut + CharacterLength(rest, cut);
        if (m.width(rest.substr(0, next)) > width) break;
        cut = next;
      }
      if (cut == 0) cut = CharacterLength(rest, 0);  // not even one character fits
      lines.push_back(rest.substr(0, cut));
      rest = rest.substr(cut);
      if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
    }
    line = rest;
  }
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

// One line of `text` no wider than `width`, its end left out and marked where it must be.
std::string Elided(const std::string& text, int width, const TextMetrics& m) {
  if (m.width(text) <= width) return text;
  const std::string mark = "...";  // as the inspector marks a cut decimal
  std::size_t cut = 0;
  while (cut < text.size()) {
    const std::size_t next = cut + CharacterLength(text, cut);
    if (m.width(text.substr(0, next) + mark) > width) break;
    cut = next;
  }
  return text.substr(0, cut) + mark;
}

std::string Description(const Plot& plot) {
  std::string text = plot.title;
  if (!plot.caption.empty()) text += ": " + plot.caption;
  for (const PlotPanel& panel : plot.panels) {
    for (const PlotSeries& s : panel.series)
      text += "; " + s.name + ", " + std::to_string(s.points.size()) + " points";
    for (const PlotMarker& m : panel.markers) text += "; " + m.label + (m.key.empty() ? "" : ": " + m.key);
  }
  return text;
}

struct MarkerRef {
  std::size_t panel, index;
};

// How much a layout gives up for room: nothing; the key's further lines; the title's and
// the caption's too.
enum class Compaction { kNone, kKey, kAll };

// One attempt at the whole layout; `lettered` are the markers whose names go in the key
// (in that order, A, B, ...).
class Layout {
 public:
  Layout(const Plot& plot, int width, int height, const TextMetrics& metrics, const std::vector<MarkerRef>& lettered,
         Compaction compact)
      : plot_(plot), width_(width), height_(height), m_(metrics), lh_(metrics.lineHeight), lettered_(lettered),
        compact_(compact) {}

  // False when the panels find no room.
  bool Run();
  Drawing Result() { return std::move(d_); }
  // The markers whose names found no room beside them, in order.
  const std::vector<MarkerRef>& Unplaced() const { return unplaced_; }

 private:
  struct Panel {
    int titleTop = 0;
    int left = 0, top = 0, bottom = 0;
  };

  void Text(Point at, const std::string& text, Colour colour, TextAlign align) {
    d_.texts.push_back({at, text, colour, align});
    boxes_.push_back(BoxOf(at, text, align));
  }
  Box BoxOf(Point at, const std::string& text, TextAlign align) const {
    const int w = m_.width(text);
    const int left = align == TextAlign::Start ? at.X : align == TextAlign::Centre ? at.X - w / 2 : at.X - w;
    return {left, at.Y, left + w, at.Y + lh_};
  }
  bool Free(const Box& b) const {
    if (!b.Within({0, 0, width_, height_})) return false;
    for (const Box& o : boxes_)
      if (b.Meets(o)) return false;
    return true;
  }
  // A, B, ... in the key's order.
  std::optional<std::size_t> LetterOf(MarkerRef r) const {
    std::size_t before = 0;
    bool found = false;
    for (const MarkerRef& l : lettered_) {
      found = found || (l.panel == r.panel && l.index == r.index);
      before += l.panel < r.panel || (l.panel == r.panel && l.index < r.index);
    }
    if (!found || before >= kLetterLimit) return std::nullopt;
    return before;
  }
  int Header();
  int Legend(int top);
  int KeyHeight(std::vector<std::vector<std::string>>& entries);
  void XTicks(const Scale& x, int labelTop);
  void YTicks(const PlotAxis& axis, const Scale& y, int left, int right);
  void Series(const PlotPanel& panel, std::size_t& colourIndex, const Scale& x, const Scale& y);
  void Markers(std::size_t panelIndex, const Scale& x, const Scale& y, const Panel& area);
  bool Crosses(const Box& b) const;

  const Plot& plot_;
  int width_, height_;
  const TextMetrics& m_;
  int lh_;
  const std::vector<MarkerRef>& lettered_;
  Compaction compact_;
  Drawing d_;
  std::vector<Box> boxes_;
  std::vector<Box> dots_;  // marker and point dots, which names should not hide
  std::vector<std::vector<Point>> curves_;  // the series' lines, which names had better not cross
  std::vector<MarkerRef> unplaced_;
};

// The title and the caption, centred, each in as many lines as it needs.
int Layout::Header() {
  int top = kPad;
  for (const auto& [text, colour] : {std::pair{&plot_.title, kInk}, std::pair{&plot_.caption, kQuiet}}) {
    if (text->empty()) continue;
    std::vector<std::string> lines = Wrap(*text, width_ - 2 * kPad, m_);
    if (compact_ == Compaction::kAll && lines.size() > 1) lines = {Elided(*text, width_ - 2 * kPad, m_)};
    for (const std::string& line : lines) {
      Text({width_ / 2, top}, line, colour, TextAlign::Centre);
      top += lh_;
    }
  }
  return top;
}

// A sample of each series (its line, or a dot) and of the shading before its name, in as
// many rows as the picture's width needs.
int Layout::Legend(int top) {
  struct Entry {
    std::string name;
    Colour colour;
    int kind;  // 0 a line, 1 a dot, 2 a swatch
  };
  std::vector<Entry> entries;
  std::size_t colourIndex = 0;
  for (const PlotPanel& panel : plot_.panels)
    for (const PlotSeries& s : panel.series)
      if (const Colour colour = SeriesColour(colourIndex++); !s.name.empty())
        entries.push_back({s.name, colour, s.style == SeriesStyle::kPoints ? 1 : 0});
  if (!plot_.bands.empty() && !plot_.bandsName.empty()) entries.push_back({plot_.bandsName, kBandShades[0], 2});
  if (entries.empty()) return top;
  top += kPad / 2;
  int left = kPad;
  int rowBottom = top;
  const int textRoom = width_ - 2 * kPad - kSample - kPad;
  for (const Entry& e : entries) {
    const std::vector<std::string> lines = Wrap(e.name, textRoom, m_);
    int textWidth = 0;
    for (const std::string& line : lines) textWidth = std::max(textWidth, m_.width(line));
    const int entryWidth = kSample + kPad + textWidth;
    if (left > kPad && (left + entryWidth > width_ - kPad || lines.size() > 1)) {
      left = kPad;
      top = rowBottom;
    }
    const int mid = top + lh_ / 2;
    if (e.kind == 0) d_.lines.push_back({{{left, mid}, {left + kSample, mid}}, e.colour, 2});
    else if (e.kind == 1) d_.dots.push_back({{left + kSample / 2, mid}, 3, e.colour});
    else d_.fills.push_back({{left, mid - lh_ / 3, kSample, 2 * (lh_ / 3)}, e.colour});
    int lineTop = top;
    for (const std::string& line : lines) {
      Text({left + kSample + kPad, lineTop}, line, e.kind == 2 ? kQuiet : e.colour, TextAlign::Start);
      lineTop += lh_;
    }
    rowBottom = std::max(rowBottom, lineTop);
    left += entryWidth + 3 * kPad;
    if (lines.size() > 1) {
      left = kPad;
      top = rowBottom;
    }
  }
  return rowBottom;
}

// Each key entry's lines: the markers' long texts, and the names given a letter.
int Layout::KeyHeight(std::vector<std::vector<std::string>>& entries) {
  const int room = width_ - 2 * kPad;
  for (std::size_t p = 0; p < plot_.panels.size(); ++p)
    for (std::size_t i = 0; i < plot_.panels[p].markers.size(); ++i) {
      const PlotMarker& mk = plot_.panels[p].markers[i];
      const std::optional<std::size_t> letter = LetterOf({p, i});
      if (mk.key.empty() && !letter) continue;
      // Long numbers in groups of digits, as the fields show them, so that a wrapped
      // value breaks between groups.
      std::string text = GroupDigits(mk.label + (mk.key.empty() ? "" : ": " + mk.key)).shown;
      if (letter) text = std::string(1, char('A' + *letter)) + "  " + text;
      std::vector<std::string> lines = Wrap(text, room, m_);
      if (lines.size() > 1) {  // the further lines indented under the first
        const std::vector<std::string> rest =
            Wrap(text.substr(std::min(text.size(), lines.front().size())), room - kIndent, m_);
        lines.resize(1);
        for (std::string line : rest) {
          if (!line.empty() && line.front() == ' ') line.erase(0, 1);
          lines.push_back(line);
        }
      }
      if (compact_ != Compaction::kNone && lines.size() > 1) lines = {Elided(text, room, m_)};
      entries.push_back(lines);
    }
  int height = 0;
  for (const auto& e : entries) height += static_cast<int>(e.size()) * lh_;
  return height;
}

// The ticks, every k-th with the least k whose labels neither meet nor leave the picture;
// a label at either end pushed inside it.
void Layout::XTicks(const Scale& x, int labelTop) {
  std::vector<std::pair<int, const PlotTick*>> ticks;
  for (const PlotTick& t : plot_.x.ticks)
    if (x.Holds(t.at)) ticks.push_back({x(t.at), &t});
  const auto placed = [&](int px, const std::string& label) {
    const int w = m_.width(label);
    const int left = std::clamp(px - w / 2, 0, std::max(0, width_ - w));
    return Box{left, labelTop, left + w, labelTop + lh_};
  };
  std::size_t stride = 1;
  for (; stride < ticks.size(); ++stride) {
    bool fits = true;
    std::optional<Box> last;
    for (std::size_t k = 0; k < ticks.size() && fits; k += stride) {
      const Box b = placed(ticks[k].first, ticks[k].second->label);
      if (!Free(b) || (last && b.left < last->right + 2 * kPad)) fits = false;
      last = b;
    }
    if (fits) break;
  }
  for (std::size_t k = 0; k < ticks.size(); k += stride) {
    const Box b = placed(ticks[k].first, ticks[k].second->label);
    if (!Free(b)) continue;
    Text({b.left, labelTop}, ticks[k].second->label, kInk, TextAlign::Start);
  }
}

// The ticks, every k-th with the least k whose labels neither meet nor leave the picture,
// counted from 0 where it is one of them.
void Layout::YTicks(const PlotAxis& axis, const Scale& y, int left, int right) {
  std::vector<const PlotTick*> ticks;
  for (const PlotTick& t : axis.ticks)
    if (y.Holds(t.at)) ticks.push_back(&t);
  std::size_t zero = 0;
  for (std::size_t k = 0; k < ticks.size(); ++k)
    if (ticks[k]->at == 0) zero = k;
  const auto at = [&](const PlotTick& t) { return Point{left - kTick - 2, y(t.at) - lh_ / 2}; };
  std::size_t stride = 1;
  for (; stride < ticks.size(); ++stride) {
    bool fits = true;
    std::optional<int> last;
    for (std::size_t k = zero % stride; k < ticks.size() && fits; k += stride) {
      const Point p = at(*ticks[k]);
      fits = Free(BoxOf(p, ticks[k]->label, TextAlign::End)) && (!last || std::abs(p.Y - *last) >= lh_);
      last = p.Y;
    }
    if (fits) break;
  }
  for (std::size_t k = zero % stride; k < ticks.size(); k += stride) {
    const Point p = at(*ticks[k]);
    if (!Free(BoxOf(p, ticks[k]->label, TextAlign::End))) continue;
    const int py = y(ticks[k]->at);
    d_.lines.push_back({{{left, py}, {right, py}}, kGrid, 1});
    d_.lines.push_back({{{left - kTick, py}, {left, py}}, kInk, 1});
    Text(p, ticks[k]->label, kInk, TextAlign::End);
  }
}

void Layout::Series(const PlotPanel& panel, std::size_t& colourIndex, const Scale& x, const Scale& y) {
  for (const PlotSeries& s : panel.series) {
    const Colour colour = SeriesColour(colourIndex++);
    if (s.style == SeriesStyle::kPoints) {
      for (const PlotPoint& p : s.points)
        if (std::isfinite(p.x) && std::isfinite(p.y)) {
          const Point c{x(p.x), y(p.y)};
          d_.dots.push_back({c, 3, colour});
          dots_.push_back({c.X - 3, c.Y - 3, c.X + 4, c.Y + 4});
        }
      continue;
    }
    Drawing::Line line{{}, colour, 2};
    curves_.emplace_back();
    for (const PlotPoint& p : s.points) {
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) {  // a gap
        if (line.points.size() > 1) d_.lines.push_back(line);
        line.points.clear();
        curves_.emplace_back();
        continue;
      }
      line.points.push_back({x(p.x), y(p.y)});
      curves_.back().push_back(line.points.back());
    }
    if (line.points.size() > 1) d_.lines.push_back(line);
    else if (line.points.size() == 1) d_.dots.push_back({line.points.front(), 2, colour});
  }
}

bool Layout::Crosses(const Box& b) const {
  for (const std::vector<Point>& curve : curves_)
    for (std::size_t k = 1; k < curve.size(); ++k) {
      const Point p = curve[k - 1], q = curve[k];
      const int steps = std::max({1, std::abs(q.X - p.X), std::abs(q.Y - p.Y)});
      for (int j = 0; j <= steps; ++j) {
        const int px = p.X + (q.X - p.X) * j / steps, py = p.Y + (q.Y - p.Y) * j / steps;
        if (px >= b.left && px < b.right && py >= b.top && py < b.bottom) return true;
      }
    }
  return false;
}

// Each marker's name beside it, at the first place around it (above, to either side, below,
// then further out) that meets no other text and hides no dot; or its letter there.
void Layout::Markers(std::size_t panelIndex, const Scale& x, const Scale& y, const Panel& area) {
  const std::vector<PlotMarker>& markers = plot_.panels[panelIndex].markers;
  std::vector<Point> at;
  for (const PlotMarker& mk : markers) {
    const Point p{x(mk.at.x), y(mk.at.y)};
    at.push_back(p);
    const Colour colour = mk.emphasized ? kEmphasis : kMarker;
    if (mk.shape == MarkerShape::kRule) {
      d_.lines.push_back({{{p.X, area.top}, {p.X, area.bottom}}, colour, 1, true});
    } else if (mk.shape == MarkerShape::kBeyond) {
      const int s = (mk.at.x < std::min(plot_.x.from, plot_.x.to)) == (plot_.x.from < plot_.x.to) ? -1 : 1;
      d_.lines.push_back({{{p.X - s * 14, p.Y}, {p.X, p.Y}}, colour, 2});
      d_.lines.push_back({{{p.X - s * 6, p.Y - 5}, {p.X, p.Y}, {p.X - s * 6, p.Y + 5}}, colour, 2});
      dots_.push_back({std::min(p.X, p.X - s * 14), p.Y - 5, std::max(p.X, p.X - s * 14) + 1, p.Y + 6});
    } else {
      const int r = mk.emphasized ? 5 : 4;
      d_.dots.push_back({p, r, colour});
      dots_.push_back({p.X - r, p.Y - r, p.X + r + 1, p.Y + r + 1});
    }
  }
  // An arrow as a bracket over its two ends, its head pointing down at `to`.
  for (const PlotArrow& a : plot_.panels[panelIndex].arrows) {
    const Point from{x(a.from.x), y(a.from.y)}, to{x(a.to.x), y(a.to.y)};
    const int over = std::min(from.Y, to.Y) - 16, end = to.Y - 7;
    d_.lines.push_back({{{from.X, from.Y - 7}, {from.X, over}, {to.X, over}, {to.X, end}}, kEmphasis, 1});
    d_.lines.push_back({{{to.X - 4, end - 5}, {to.X, end}, {to.X + 4, end - 5}}, kEmphasis, 1});
    dots_.push_back({std::min(from.X, to.X) - 4, over - 1, std::max(from.X, to.X) + 5, std::max(from.Y, to.Y) - 6});
  }
  const Box inside{area.left, area.top - lh_ / 2, width_, area.bottom + lh_ / 2};
  for (std::size_t i = 0; i < markers.size(); ++i) {
    const PlotMarker& mk = markers[i];
    if (mk.label.empty()) continue;
    const std::optional<std::size_t> letter = LetterOf({panelIndex, i});
    const std::string text = letter ? std::string(1, char('A' + *letter)) : mk.label;
    const int w = m_.width(text);
    // A rule is named at its top end.
    const Point p = mk.shape == MarkerShape::kRule ? Point{at[i].X, area.top + 2 + lh_} : at[i];
    const int gap = mk.shape == MarkerShape::kRule ? 2 : 7;
    // Beside it only after the first places above and below; a place that crosses a
    // series' line only when no other is left.
    std::vector<Point> places;
    for (int level = 0; level < 6; ++level) {
      const int above = p.Y - gap - lh_ - level * lh_, below = p.Y + gap + level * lh_;
      const int centred = std::clamp(p.X - w / 2, kPad, std::max(kPad, width_ - kPad - w));
      for (const int top : {above, below})
        for (const int left : {centred, p.X + gap, p.X - gap - w}) places.push_back({left, top});
      if (level == 1)
        for (const int left : {p.X + gap, p.X - gap - w}) places.push_back({left, p.Y - lh_ / 2});
    }
    bool placed = false;
    for (const bool crossing : {false, true})
      for (const auto [left, top] : places) {
        if (placed) break;
        const Box b{left, top, left + w, top + lh_};
        if (!b.Within(inside) || !Free(b) || (!crossing && Crosses(b))) continue;
        bool hides = false;
        for (const Box& dot : dots_) hides = hides || b.Meets(dot);
        if (hides) continue;
        Text({left, top}, text, mk.emphasized ? kEmphasis : kMarker, TextAlign::Start);
        placed = true;
      }
    if (!placed && !letter) unplaced_.push_back({panelIndex, i});
  }
}

bool Layout::Run() {
  d_.fills.push_back({{0, 0, width_, height_}, kBackground});
  const int top = Legend(Header()) + kPad;

  // From the bottom up: the key, the x axis's title, its tick labels.
  std::vector<std::vector<std::string>> key;
  int bottom = height_ - kPad - KeyHeight(key);
  const int keyTop = bottom;
  if (!key.empty()) bottom -= kPad;
  const std::vector<std::string> xTitle = plot_.x.title.empty() ? std::vector<std::string>{}
                                                                 : Wrap(plot_.x.title, width_ - 2 * kPad, m_);
  bottom -= static_cast<int>(xTitle.size()) * lh_;
  const int xTitleTop = bottom;
  bottom -= lh_;  // the tick labels
  const int xLabelTop = bottom;
  bottom -= std::max(kTick, lh_ - lh_ / 2) + 1;  // clear of the lowest y tick label

  // The panels share what is left; each has its y axis's title over it, right of the axis,
  // beside the top tick's label.
  int yLabelWidth = 0;
  for (const PlotPanel& panel : plot_.panels)
    for (const PlotTick& t : panel.y.ticks) yLabelWidth = std::max(yLabelWidth, m_.width(t.label));
  const int left = kPad + yLabelWidth + kTick + 2 + (yLabelWidth > 0 ? 2 : 0);
  const int right = width_ - 2 * kPad;
  const int count = static_cast<int>(plot_.panels.size());
  int overhead = 0;
  for (int i = 0; i < count; ++i)
    overhead += (plot_.panels[i].y.title.empty() ? lh_ / 2 : lh_) + (i + 1 < count ? kPad + lh_ - lh_ / 2 : 0);
  const int each = count == 0 ? 0 : (bottom - top - overhead) / count;
  if (right - left < 40 || each < 2 * lh_) return false;
  std::vector<Panel> panels;
  int at = top;
  for (int i = 0; i < count; ++i) {
    Panel p;
    p.titleTop = at;
    p.left = left;
    p.top = at + (plot_.panels[i].y.title.empty() ? lh_ / 2 : lh_);
    p.bottom = p.top + each;
    at = p.bottom + kPad + lh_ - lh_ / 2;
    panels.push_back(p);
  }
  if (panels.empty()) return false;
  const int plotBottom = panels.back().bottom;
  const Scale x{plot_.x.from, plot_.x.to, left, right};

  for (std::size_t i = 0; i < plot_.bands.size(); ++i) {
    const PlotBand& band = plot_.bands[i];
    const int from = x(band.from), to = x(band.to);
    for (const Panel& p : panels) d_.fills.push_back({{from, p.top, std::max(1, to - from), p.bottom - p.top}, kBandShades[i % 2]});
  }

  // Texts in order of importance, each kept off those before it.
  for (std::size_t i = 0; i < panels.size(); ++i)
    if (!plot_.panels[i].y.title.empty())
      Text({left + 2, panels[i].titleTop}, Elided(plot_.panels[i].y.title, width_ - kPad - left - 2, m_), kInk,
           TextAlign::Start);
  for (std::size_t k = 0; k < xTitle.size(); ++k) {  // centred under the axis, kept inside the picture
    const int w = m_.width(xTitle[k]);
    const int lineLeft = std::clamp((left + right) / 2 - w / 2, kPad, std::max(kPad, width_ - kPad - w));
    Text({lineLeft, xTitleTop + static_cast<int>(k) * lh_}, xTitle[k], kInk, TextAlign::Start);
  }
  int keyLine = keyTop;
  for (const auto& entry : key)
    for (std::size_t k = 0; k < entry.size(); ++k, keyLine += lh_)
      Text({kPad + (k == 0 ? 0 : kIndent), keyLine}, entry[k], kQuiet, TextAlign::Start);
  XTicks(x, xLabelTop);
  for (const PlotTick& t : plot_.x.ticks) {
    if (!x.Holds(t.at)) continue;
    const int px = x(t.at);
    for (const Panel& p : panels) d_.lines.push_back({{{px, p.top}, {px, p.bottom}}, kGrid, 1});
    d_.lines.push_back({{{px, plotBottom}, {px, plotBottom + kTick}}, kInk, 1});
  }
  std::size_t colourIndex = 0;
  std::vector<Scale> ys;
  for (std::size_t i = 0; i < panels.size(); ++i) {
    const PlotPanel& panel = plot_.panels[i];
    ys.push_back({panel.y.from, panel.y.to, panels[i].bottom, panels[i].top});
    YTicks(panel.y, ys.back(), left, right);
    d_.lines.push_back({{{left, panels[i].top}, {left, panels[i].bottom}, {right, panels[i].bottom}}, kInk, 1});
    Series(panel, colourIndex, x, ys.back());
  }
  for (std::size_t i = 0; i < panels.size(); ++i) Markers(i, x, ys[i], panels[i]);
  // Band labels last, where they fit: the legend says what the shading is.
  for (const PlotBand& band : plot_.bands) {
    const int from = x(band.from), to = x(band.to);
    const Box b = BoxOf({(from + to) / 2, panels.front().top + 2}, band.label, TextAlign::Centre);
    if (band.label.empty() || b.left < from + 2 || b.right > to - 2 || !Free(b)) continue;
    bool hides = false;
    for (const Box& dot : dots_) hides = hides || b.Meets(dot);
    if (!hides) Text({b.left, b.top}, band.label, kQuiet, TextAlign::Start);
  }
  return true;
}

}  // namespace

Drawing DrawPlot(const Plot& plot, int width, int height, const TextMetrics& metrics) {
  const std::string description = Description(plot);
  // The names that find no room beside their markers go to the key with a letter, which
  // takes room from the panels: laid out again until every name has its place, and with
  // each key entry on one line when the full key leaves the panels too little.
  for (const Compaction compact : {Compaction::kNone, Compaction::kKey, Compaction::kAll}) {
    std::vector<MarkerRef> lettered;
    for (;;) {  // each attempt letters one name more at least
      Layout layout(plot, width, height, metrics, lettered, compact);
      if (!layout.Run()) break;
      if (layout.Unplaced().empty() || lettered.size() >= kLetterLimit) {
        Drawing d = layout.Result();
        d.description = description;
        return d;
      }
      lettered.insert(lettered.end(), layout.Unplaced().begin(), layout.Unplaced().end());
    }
  }
  Drawing d;  // too small to say anything
  d.description = description;
  d.fills.push_back({{0, 0, width, height}, kBackground});
  return d;
}
