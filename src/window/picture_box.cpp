#include "window/picture_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <cstring>

namespace orvanta {

namespace {

// A key's rectangle is copied at every keystroke: row by row, without setting up a painter,
// when both pictures hold their pixels alike (the unpacked pictures always do).
void CopyPixels(const QImage& source, const QRect& r, QImage& target) {
  if (source.format() != target.format() || source.depth() % 8 != 0) {
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(r.topLeft(), source, r);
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

void PictureBox::SetPicture(const PackedPicture& picture) {
  m_Packed = picture;
  m_Image = {};
  update();
}

QSize PictureBox::PictureSize() const { return m_Packed.runs ? m_Packed.Size() : m_Image.size(); }

// Copying keys out of a packed picture one rectangle at a time would walk each row's runs from
// its start for every key; the guide copies keys all game long, so a picture is unpacked once.
const QImage& PictureBox::Unpacked() const {
  if (m_Packed.runs) {
    m_Image = UnpackPicture(m_Packed);
    m_Packed = {};
  }
  return m_Image;
}

QImage PictureBox::Image() const { return m_Packed.runs ? UnpackPicture(m_Packed) : m_Image; }

void PictureBox::CopyRect(const PictureBox& source, const QRect& rect) {
  const QRect r = rect.intersected(QRect(QPoint(0, 0), PictureSize()))
                      .intersected(QRect(QPoint(0, 0), source.PictureSize()));
  if (r.isEmpty()) return;
  Unpacked();
  CopyPixels(source.Unpacked(), r, m_Image);
  update(r.translated(ImageOrigin()));
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect target = event->rect().intersected(QRect(ImageOrigin(), PictureSize()));
  if (!target.isEmpty()) {
    const QRect part = target.translated(-ImageOrigin());
    if (m_Packed.runs) {
      painter.drawImage(target.topLeft(), UnpackPicture(m_Packed, part));
    } else {
      painter.drawImage(target, m_Image, part);
    }
  }
  painter.end();
  if (!contentsRect().contains(event->rect())) QFrame::paintEvent(event);
}

}  // namespace orvanta
