#include "window/picture_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <cstring>

#include "resources/stored_pictures.h"

namespace orvanta {

namespace {

// The logical pixels that show the device pixels r of a picture at this ratio.
QRectF Logical(const QRect& r, qreal ratio) {
  return QRectF(QPointF(r.topLeft()) / ratio, QSizeF(r.size()) / ratio);
}

// A key's rectangle (r, in device pixels) is copied at every keystroke: row by row, without
// setting up a painter, when both pictures hold their pixels alike (the keyboard pictures
// always do).
void CopyPixels(const QImage& source, const QRect& r, QImage& target) {
  if (source.format() != target.format() || source.depth() % 8 != 0) {
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(Logical(r, target.devicePixelRatio()), source, QRectF(r));
    return;
  }
  const int bytesPerPixel = source.depth() / 8;
  const size_t rowBytes = static_cast<size_t>(r.width()) * bytesPerPixel;
  const size_t offset = static_cast<size_t>(r.left()) * bytesPerPixel;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    std::memcpy(target.scanLine(y) + offset, source.constScanLine(y) + offset, rowBytes);
  }
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  // Every pixel is painted from the picture: nothing behind it needs painting first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::SetPicture(const QImage& picture) {
  m_Image = picture;
  update();
}

QSize PictureBox::PictureSize() const { return m_Image.deviceIndependentSize().toSize(); }

void PictureBox::CopyRect(const PictureBox& source, const QRect& rect) {
  const QImage& from = source.m_Image;
  const qreal ratio = m_Image.devicePixelRatio();
  if (from.devicePixelRatio() != ratio) return;  // never: both come from one loader
  const QRect r = DevicePixels(rect, ratio).intersected(m_Image.rect()).intersected(from.rect());
  if (r.isEmpty()) return;
  CopyPixels(from, r, m_Image);
  update(Logical(r, ratio).toAlignedRect().translated(ImageOrigin()));
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // A picture for another ratio than the window's (the window was moved to another screen) is
  // resized smoothly.
  painter.setRenderHint(QPainter::SmoothPixmapTransform,
                        m_Image.devicePixelRatio() != devicePixelRatioF());
  const QRect picture(ImageOrigin(), PictureSize());
  // The whole picture, clipped to one rectangle of what needs painting at a time, so that a
  // part is painted exactly as it is in a full paint. Clipped to a single rectangle, the
  // picture's pixels are copied as they are; clipped to several at once (the key put out and
  // the key lit), they would be blended span by span.
  for (const QRect& r : event->region()) {
    const QRect target = r.intersected(picture);
    if (target.isEmpty()) continue;
    painter.setClipRect(target);
    painter.drawImage(ImageOrigin(), m_Image);
  }
  painter.end();
  if (!contentsRect().contains(event->rect())) QFrame::paintEvent(event);
}

}  // namespace orvanta
