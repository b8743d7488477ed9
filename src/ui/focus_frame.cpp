/*
 * Paints the two-tone focus frame for callers that draw it themselves and for FocusRing, a widget
 * that paints it along its own edge.
 */
#include "ui/focus_frame.h"

#include <QPainter>
#include <QPalette>

namespace orvanta {

void PaintFocusFrame(QPainter& painter, const QRect& rect, const QPalette& palette) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  QPen pen(palette.color(QPalette::Highlight), 2);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  // A two-pixel pen drawn on the line between the pixels 1 and 2 inside the rectangle.
  painter.drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
  painter.setPen(QPen(palette.color(QPalette::Base), 1));
  // Centred at 2.5, the one-pixel line fills pixel 2, beside the highlight on pixels 0 and 1:
  // kFocusFrameWidth, 3, in all.
  painter.drawRect(QRectF(rect).adjusted(2.5, 2.5, -2.5, -2.5));
  painter.restore();
}

FocusRing::FocusRing(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
}

void FocusRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintFocusFrame(painter, rect(), palette());
}

}  // namespace orvanta
