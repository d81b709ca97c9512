// Pictures on Qt: a widget that paints the layer's Drawing with QPainter.
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFocusRect>
#include <QStyle>

#include "qt_native.h"
#include "qt_widgets.h"

namespace {

using window_system::Drawing;

QColor ColourOf(window_system::Colour colour) {
  return QColor((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

// The left end of a text of `width` whose anchor along it is `x`.
int TextLeft(const Drawing::Text& text, int width) {
  switch (text.align) {
    case window_system::TextAlign::Start: return text.at.X;
    case window_system::TextAlign::Centre: return text.at.X - width / 2;
    case window_system::TextAlign::End: return text.at.X - width;
  }
  return text.at.X;
}

void PaintLine(QPainter& painter, const Drawing::Line& line) {
  if (line.points.empty()) return;
  QPen pen(ColourOf(line.colour), line.width, line.dashed ? Qt::DashLine : Qt::SolidLine);
  painter.setPen(pen);
  QPainterPath path(QPointF(line.points.front().X, line.points.front().Y));
  for (std::size_t i = 1; i < line.points.size(); ++i) path.lineTo(line.points[i].X, line.points[i].Y);
  painter.drawPath(path);
}

}  // namespace

DrawingView::DrawingView(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }

void DrawingView::SetDrawing(const window_system::Drawing& drawing) {
  drawing_ = drawing;
  setAccessibleDescription(QString::fromStdString(drawing.description));
  update();
}

void DrawingView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  for (const Drawing::Fill& fill : drawing_.fills)
    painter.fillRect(fill.area.Left, fill.area.Top, fill.area.Width, fill.area.Height, ColourOf(fill.colour));
  painter.setBrush(Qt::NoBrush);
  for (const Drawing::Line& line : drawing_.lines) PaintLine(painter, line);
  painter.setPen(Qt::NoPen);
  for (const Drawing::Dot& dot : drawing_.dots) {
    painter.setBrush(ColourOf(dot.colour));
    painter.drawEllipse(QPointF(dot.centre.X, dot.centre.Y), dot.radius, dot.radius);
  }
  const QFontMetrics metrics = fontMetrics();
  for (const Drawing::Text& text : drawing_.texts) {
    const QString line = QString::fromStdString(text.text);
    painter.setPen(ColourOf(text.colour));
    painter.drawText(TextLeft(text, metrics.horizontalAdvance(line)), text.at.Y + metrics.ascent(), line);
  }
  if (hasFocus()) {  // where the keyboard is, as on every other control
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

namespace window_system {

void SetDrawing(NativeControl& picture, const Drawing& drawing) {
  static_cast<DrawingView*>(picture.widget.data())->SetDrawing(drawing);
}

}  // namespace window_system
