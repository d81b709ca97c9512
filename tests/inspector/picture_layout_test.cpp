// Every picture of the three programs, the runs' and the roundings', laid out at the
// inspector's size, a phone's and a wide one, with the headless backend's text metrics and with a wider font's: no two text
// boxes overlap, none crosses the picture's edge, and every name and key of the picture is
// in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "inspector_window/plot_drawing.h"
#include "quindle1_inspection.h"
#include "quindle2_inspection.h"
#include "ui/headless/headless_native.h"
#include "zelvar_inspection.h"

namespace {

// One picture to lay out; the name serves only the failure trace, and rounding chooses which list
// of sizes it is drawn at.
struct NamedPlot {
  std::string name;
  Plot plot;
  bool rounding = false;  // the number line of a rounding, in its shorter picture
};

// An inspection's two pictures.
void AddPictures(std::vector<NamedPlot>& plots, const std::string& name, const Inspection& i) {
  // The main picture goes in even when empty, and the test skips it later; a rounding picture goes
  // in only when it has panels.
  plots.push_back({name, i.Picture});
  if (!i.Rounding.panels.empty()) plots.push_back({name + " rounding", i.Rounding, true});
}

std::vector<NamedPlot> AllPictures() {
  std::vector<NamedPlot> plots;
  for (EpsilonMethod method : {EpsilonMethod::kSingle, EpsilonMethod::kDouble, EpsilonMethod::kExtended}) {
    const ZelvarRun run = RecordZelvarRun(method, U'.');
    // One row more than the run listed. The picks below are the first three, the middle and the
    // last four rows; with fewer than four rows the unsigned rows - 4 would wrap to a huge index.
    const std::size_t rows = run.record.listed.size() + 1;
    for (std::size_t row : {std::size_t{0}, std::size_t{1}, std::size_t{2}, rows / 2, rows - 4, rows - 3, rows - 2,
                            rows - 1})
      AddPictures(plots, "zelvar " + std::to_string(static_cast<int>(method)) + " row " + std::to_string(row),
                  InspectZelvarStep(run, row));
  }
  // Both signs, both precisions and an overflow: x = 100 in single grows too large in pass 61, so
  // a run that ended early is drawn too.
  const struct {
    NumberFormat precision;
    const char* x;
  } runs[] = {{NumberFormat::kSingle, "-9.5"}, {NumberFormat::kDouble, "-9.5"}, {NumberFormat::kSingle, "9.5"},
              {NumberFormat::kDouble, "9.5"},  {NumberFormat::kSingle, "100"},  {NumberFormat::kDouble, "-30"},
              {NumberFormat::kSingle, "1"},    {NumberFormat::kDouble, "0.001"}};
  for (const auto& r : runs) {
    const std::optional<Quindle2Run> run = RecordQuindle2Run(r.precision, r.x, "1.0e-9", U'.');
    const std::string name = std::string("quindle2 ") + (r.precision == NumberFormat::kSingle ? "single" : "double") +
                             " x = " + r.x;
    AddPictures(plots, name + " x", InspectQuindle2(run, Quindle2Control::kX, r.x, U'.'));
    AddPictures(plots, name + " Sum", InspectQuindle2(run, Quindle2Control::kSum, run->shown[1], U'.'));
    AddPictures(plots, name + " 1/Sum", InspectQuindle2(run, Quindle2Control::kSumI, run->shown[3], U'.'));
    // The first pass, one a third of the way and the last: of 41 passes the rows 0, 13 and 40,
    // named pass 1, 14 and 41. There must be at least one pass, or passes - 1 wraps.
    const std::size_t passes = run->record.passes.size();
    for (std::size_t row : {std::size_t{0}, passes / 3, passes - 1})
      AddPictures(plots, name + " pass " + std::to_string(row + 1), InspectQuindle2Step(*run, row));
  }
  const Quindle1Run run = RecordQuindle1Run(U'.');
  AddPictures(plots, "quindle1 Sum", InspectQuindle1(run, Quindle1Control::kSum, run.shownSum));
  for (std::size_t row = 0; row < run.record.samples.size(); ++row)
    AddPictures(plots, "quindle1 row " + std::to_string(row), InspectQuindle1Step(run, row));
  return plots;
}

struct Box {
  int left, top, right, bottom;
};

// Where a text of the drawing lies, as a backend paints it.
Box BoxOf(const window_system::Drawing::Text& text, const TextMetrics& metrics) {
  // The anchor X is the left edge, the middle or the right edge by alignment. A centred text 35
  // wide at 100 runs from 83 to 118, the half rounded down.
  const int w = metrics.width(text.text);
  int left = text.at.X;
  if (text.align == window_system::TextAlign::Centre) left -= w / 2;
  if (text.align == window_system::TextAlign::End) left -= w;
  return {left, text.at.Y, left + w, text.at.Y + metrics.lineHeight};
}

// Lets a name broken at a space into consecutive texts still be found once they are joined.
std::string WithoutSpaces(std::string text) {
  std::erase(text, ' ');
  return text;
}

TEST(PictureLayout, NoTextOverlapsAnotherOrLeavesThePictureAndEveryNameIsShown) {
  // Both fonts count bytes, so a character that takes three bytes in UTF-8 measures three
  // characters wide.
  const int characters = headless::kCharacterWidth;
  const struct {
    const char* name;
    TextMetrics metrics;
  } fonts[] = {
      {"headless", {[=](const std::string& t) { return characters * static_cast<int>(t.size()); }, headless::kLineHeight}},
      {"wide", {[](const std::string& t) { return 7 * static_cast<int>(t.size()); }, 16}},
  };
  struct Size {
    int width, height;
  };
  const std::vector<Size> pictureSizes = {{292, 270}, {350, 300}, {640, 420}};
  const std::vector<Size> roundingSizes = {{292, 150}, {350, 150}, {640, 200}};
  for (const NamedPlot& p : AllPictures())
    for (const auto& font : fonts)
      for (const Size& size : p.rounding ? roundingSizes : pictureSizes) {
        SCOPED_TRACE(p.name + ", " + font.name + " font, " + std::to_string(size.width) + " x " +
                     std::to_string(size.height));
        // Boxes are measured below with the same metrics the layout used; with others they would
        // not tell where its texts lie.
        const window_system::Drawing d = DrawPlot(p.plot, size.width, size.height, font.metrics);
        if (p.plot.IsEmpty()) continue;  // a run that showed nothing
        ASSERT_FALSE(d.texts.empty());
        std::vector<Box> boxes;
        std::string shown;
        for (const auto& text : d.texts) {
          const Box b = BoxOf(text, font.metrics);
          EXPECT_TRUE(b.left >= 0 && b.top >= 0 && b.right <= size.width && b.bottom <= size.height)
              << "\"" << text.text << "\" at " << b.left << "," << b.top << " to " << b.right << "," << b.bottom;
          // Against the earlier texts only, so a pair is tested once; boxes[k] belongs to
          // d.texts[k], as both are in drawing order.
          for (std::size_t k = 0; k < boxes.size(); ++k) {
            const Box& o = boxes[k];
            // Strict comparisons let boxes touch: 10 to 40 and 40 to 60 on one line do not
            // overlap.
            EXPECT_FALSE(b.left < o.right && o.left < b.right && b.top < o.bottom && o.top < b.bottom)
                << "\"" << text.text << "\" over \"" << d.texts[k].text << "\"";
          }
          boxes.push_back(b);
          shown += WithoutSpaces(text.text);
        }
        for (const PlotPanel& panel : p.plot.panels)
          for (const PlotMarker& m : panel.markers)
            EXPECT_NE(shown.find(WithoutSpaces(m.label)), std::string::npos) << m.label;
      }
}

}  // namespace
