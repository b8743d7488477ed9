// A picture box with a persistent image: it paints from the image it holds, and single
// rectangles can be copied into that image from another picture.
#pragma once

#include <QFrame>
#include <QImage>

namespace orvanta {

class PictureBox : public QFrame {
  Q_OBJECT

 public:
  // The widget is sized to the picture plus its two-pixel sunken border.
  explicit PictureBox(QWidget* parent = nullptr);

  void SetImage(const QImage& image);
  const QImage& Image() const { return m_Image; }

  // Copies rect of source to the same place of the held image and repaints that rectangle.
  void CopyRect(const QImage& source, const QRect& rect);

  // The picture's origin inside the widget.
  QPoint ImageOrigin() const { return contentsRect().topLeft(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage m_Image;
};

}  // namespace orvanta
