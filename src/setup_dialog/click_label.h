// A label that works as a button: a click of the left mouse button (pressed and released over
// it), or Space or Return while it has the focus, reports clicked(). It takes the focus from
// Tab and from the mouse and shows a focus frame while it has it.
#pragma once

#include <QLabel>

namespace orvanta {

class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ClickLabel(QWidget* parent = nullptr);

  // Reports clicked(), as a click does.
  Q_INVOKABLE void click();

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool m_Pressed = false;
};

}  // namespace orvanta
