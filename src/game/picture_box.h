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

  void SetImage(const QImage& image);
  // Holds a built-in packed picture as it is, unpacking only what it paints or what is copied
  // from it, until something is copied onto it.
  void SetPicture(const PackedPicture& picture);

  // The whole picture, and a part of it (clipped to the picture).
  QImage Image() const;
  QImage Part(const QRect& rect) const;
  QSize PictureSize() const;

  // Copies rect of source's picture to the same place of this one and repaints that rectangle.
  void CopyRect(const PictureBox& source, const QRect& rect);

  // The picture's origin inside the widget.
  QPoint ImageOrigin() const { return contentsRect().topLeft(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Either a packed picture (m_Packed.runs set) or an image.
  PackedPicture m_Packed;
  QImage m_Image;
};

}  // namespace orvanta
