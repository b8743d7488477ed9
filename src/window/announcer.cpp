/*
 * Carries a message in a widget's accessible name and then reports the widget hidden and shown
 * again, though it stays as it is on screen.
 */
#include "window/announcer.h"

#include <QAccessible>

#include "ui/accessible_tree.h"

namespace orvanta {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("announcer"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 1, 1);
  SetAccessibleRole(this, QAccessible::Notification);
  setAccessibleName(QStringLiteral("お知らせ"));
}

void Announcer::Announce(const QString& text) {
  if (accessibleName() != text) {
    setAccessibleName(text);
  } else {
    // The same message twice, such as two misses running, leaves the name alone, so its change is
    // reported by hand.
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
  }
  QAccessibleEvent hidden(this, QAccessible::ObjectHide);
  QAccessible::updateAccessibility(&hidden);
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace orvanta
