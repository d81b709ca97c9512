// Pictures on Qt: a widget that paints the layer's Drawing with QPainter.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFocusRect>
#include <QStyle>

#include "qt_native.h"
#include "qt_widgets.h"

namespace {

using window_system::Drawing;

// Red sits in bits 16 to 23, green in 8 to 15 and blue in the lowest eight, so 0xFF8000 becomes
// (255, 128, 0). Higher bits are dropped and the result is opaque.
QColor ColourOf(window_system::Colour colour) {
  return QColor((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

// The left end of a text of `width` whose anchor along it is `x`.
int TextLeft(const Drawing::Text& text, int width) {
  // With the anchor at 100 and a text 41 wide, Start gives 100, Centre 100 - 20 = 80 and End 59.
  switch (text.align) {
    case window_system::TextAlign::Start: return text.at.X;
    case window_system::TextAlign::Centre: return text.at.X - width / 2;
    case window_system::TextAlign::End: return text.at.X - width;
  }
  return text.at.X;
}

void PaintLine(QPainter& painter, const Drawing::Line& line) {
  // front() below needs at least one point.
  if (line.points.empty()) return;
  QPen pen(ColourOf(line.colour), line.width, line.dashed ? Qt::DashLine : Qt::SolidLine);
  painter.setPen(pen);
  QPainterPath path(QPointF(line.points.front().X, line.points.front().Y));
  for (std::size_t i = 1; i < line.points.size(); ++i) path.lineTo(line.points[i].X, line.points[i].Y);
  painter.drawPath(path);
}

// The drawing's parts in its order, as the window paints them and as a saved picture has them.
void PaintDrawing(QPainter& painter, const Drawing& drawing, const QFontMetrics& metrics) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // Later parts cover earlier ones: fills lie at the bottom, then lines, dots and texts.
  for (const Drawing::Fill& fill : drawing.fills)
    painter.fillRect(fill.area.Left, fill.area.Top, fill.area.Width, fill.area.Height, ColourOf(fill.colour));
  // drawPath fills a path with the current brush as well as stroking it, so the lines need an
  // empty brush.
  painter.setBrush(Qt::NoBrush);
  for (const Drawing::Line& line : drawing.lines) PaintLine(painter, line);
  // Without this the last line's pen would outline the dots and enlarge them.
  painter.setPen(Qt::NoPen);
  for (const Drawing::Dot& dot : drawing.dots) {
    painter.setBrush(ColourOf(dot.colour));
    painter.drawEllipse(QPointF(dot.centre.X, dot.centre.Y), dot.radius, dot.radius);
  }
  for (const Drawing::Text& text : drawing.texts) {
    const QString line = QString::fromStdString(text.text);
    painter.setPen(ColourOf(text.colour));
    // drawText takes the baseline, while the text's Y is its top: a top of 10 with an ascent of 12
    // draws at 22. The metrics must be those of the painter's font, or the alignment drifts.
    painter.drawText(TextLeft(text, metrics.horizontalAdvance(line)), text.at.Y + metrics.ascent(), line);
  }
}

}  // namespace

DrawingView::DrawingView(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }

void DrawingView::SetDrawing(const window_system::Drawing& drawing) {
  drawing_ = drawing;
  setAccessibleDescription(QString::fromStdString(drawing.description));
  // Only schedules a repaint; paintEvent later draws from the copy kept in drawing_.
  update();
}

void DrawingView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintDrawing(painter, drawing_, fontMetrics());
  if (hasFocus()) {  // where the keyboard is, as on every other control
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

namespace window_system {

// The cast is unchecked: the control must be a picture whose widget still exists.
void SetDrawing(NativeControl& picture, const Drawing& drawing) {
  static_cast<DrawingView*>(picture.widget.data())->SetDrawing(drawing);
}

// Paints the drawing passed in, not the one on show, and takes only the font from the control. The
// pixels come row by row from the top, so (x, y) is at y * width + x.
std::vector<Colour> PaintPixels(const NativeControl& picture, const Drawing& drawing, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  QImage image(width, height, QImage::Format_RGB32);
  // A new QImage has undefined contents, and the drawing need not cover all of it.
  image.fill(Qt::white);
  {
    // The inner block ends the painter before the image's pixels are read.
    QPainter painter(&image);
    painter.setFont(picture.widget->font());
    PaintDrawing(painter, drawing, QFontMetrics(picture.widget->font()));
  }
  std::vector<Colour> pixels;
  // Widened before multiplying, so that a large picture does not overflow int.
  pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    // Format_RGB32 keeps 0xFF in the top byte; the mask removes it to leave the layout ColourOf
    // reads.
    for (int x = 0; x < width; ++x) pixels.push_back(static_cast<Colour>(line[x] & 0xFFFFFFu));
  }
  return pixels;
}

}  // namespace window_system
