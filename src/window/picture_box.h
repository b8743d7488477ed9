// A picture box with a persistent image: it paints from the picture it holds, and single
// rectangles can be copied into that picture from another picture box.
#pragma once

#include <QFrame>
#include <QImage>

namespace orvanta {

class PictureBox : public QFrame {
  Q_OBJECT

 public:
  // The widget is sized to the picture plus its two-pixel sunken border.
  explicit PictureBox(QWidget* parent = nullptr);

  // The picture's device pixel ratio gives its size in logical pixels: a picture drawn for the
  // window's ratio is painted device pixel for device pixel.
  void SetPicture(const QImage& picture);

  const QImage& Image() const { return m_Image; }
  // In logical pixels.
  QSize PictureSize() const;

  // Copies rect (logical pixels) of source's picture to the same place of this one: the device
  // pixels it covers, at the pictures' ratio. Repaints that rectangle.
  void CopyRect(const PictureBox& source, const QRect& rect);

  // The picture's origin inside the widget.
  QPoint ImageOrigin() const { return contentsRect().topLeft(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage m_Image;
};

}  // namespace orvanta
