// Making the controls of a window as it was drawn: name, place in pixels, font.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

#include "ui/installed_family.h"

namespace orvanta {

// A control of type W on parent, with its object name and its place.
template <typename W>
W* Make(QWidget* parent, const QString& name, const QRect& geometry) {
  auto* w = new W(parent);
  w->setObjectName(name);
  w->setGeometry(geometry);
  return w;
}

// A font as a window asks for it: family, size in points and style. The family is the
// installed one that stands for the name (InstalledFamily).
inline QFont MakeFont(const char* family, double points, bool bold = false, bool italic = false) {
  QFont font(InstalledFamily(QString::fromUtf8(family)));
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

// A font of a size in pixels, for text drawn into a picture.
inline QFont MakePixelFont(const char* family, int pixels) {
  QFont font(InstalledFamily(QString::fromUtf8(family)));
  font.setPixelSize(pixels);
  return font;
}

}  // namespace orvanta
