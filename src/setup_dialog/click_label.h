// A label that reports a click of the left mouse button (pressed and released over it).
#pragma once

#include <QLabel>

namespace orvanta {

class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool m_Pressed = false;
};

}  // namespace orvanta
