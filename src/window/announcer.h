// Tells a screen reader what happens away from the focus: a typing error, a new word, Caps
// Lock. Qt 6.4 has no announcement of its own. The announcer is a notification, as a
// desktop's notifications are: a one-pixel widget that paints nothing, whose name is the
// message; each announcement tells the accessibility bus that it has shown afresh, which is
// when screen readers speak a notification, wherever the focus is.
#pragma once

#include <QString>
#include <QWidget>

namespace orvanta {

class Announcer : public QWidget {
 public:
  explicit Announcer(QWidget* parent);

  void Announce(const QString& text);
};

}  // namespace orvanta
