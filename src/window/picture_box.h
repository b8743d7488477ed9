// A picture box with a persistent image: it paints from the picture it holds, and single
// rectangles can be copied into that picture from another picture box.
#pragma once

#include <QFrame>
#include <QImage>

#include "resources/packed_picture.h"

namespace orvanta {

class PictureBox : public QFrame {
  Q_OBJECT

 public:
  // The widget is sized to the picture plus its two-pixel sunken border.
  explicit PictureBox(QWidget* parent = nullptr);

  // Holds a built-in packed picture as it is and paints from it, unpacking only the part it
  // paints, until something is copied onto it or from it: then it is unpacked once and kept.
  void SetPicture(const PackedPicture& picture);

  // The whole picture.
  QImage Image() const;
  QSize PictureSize() const;

  // Copies rect of source's picture to the same place of this one and repaints that rectangle.
  void CopyRect(const PictureBox& source, const QRect& rect);
  // Unpacks the picture now, if it is still packed, rather than at its first copy.
  void Unpack() const { Unpacked(); }

  // The picture's origin inside the widget.
  QPoint ImageOrigin() const { return contentsRect().topLeft(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The picture unpacked, from now on.
  const QImage& Unpacked() const;

  // A packed picture (m_Packed.runs set) until it is unpacked into m_Image.
  mutable PackedPicture m_Packed;
  mutable QImage m_Image;
};

}  // namespace orvanta
