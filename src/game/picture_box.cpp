/*
 * Shows an image inside a sunken frame: SetImage replaces the picture, CopyRect patches part of
 * it, and both only schedule a repaint, which paintEvent serves from m_Image.
 */
#include "game/picture_box.h"

#include <QPaintEvent>
#include <QPainter>

namespace orvanta {

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  // Every pixel is painted from the image: nothing behind it needs painting first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::SetImage(const QImage& image) {
  m_Image = image.convertToFormat(QImage::Format_RGB32);
  update();
}

void PictureBox::CopyRect(const QImage& source, const QRect& rect) {
  const QRect r = rect.intersected(m_Image.rect());
  if (r.isEmpty()) return;
  {
    QPainter painter(&m_Image);
    // Source mode overwrites the old pixels instead of blending with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(r.topLeft(), source, r);
  }
  update(r.translated(ImageOrigin()));
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect target = event->rect().intersected(QRect(ImageOrigin(), m_Image.size()));
  if (!target.isEmpty()) {
    painter.drawImage(target, m_Image, target.translated(-ImageOrigin()));
  }
  // QFrame::paintEvent opens its own painter on this widget, and Qt allows one at a time.
  painter.end();
  if (!contentsRect().contains(event->rect())) QFrame::paintEvent(event);
}

}  // namespace orvanta
