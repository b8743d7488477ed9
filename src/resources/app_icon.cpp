#include "resources/app_icon.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QStringList>

#include "keyboard/keyboard_layout.h"
#include "resources/app_fonts.h"

namespace orvanta {
namespace {

// The legends of the first four keys of the home row: the home keys of the left hand.
QStringList IconLetters() {
  QStringList letters;
  for (const KeyCap& key : TypingKeys()) {
    if (key.row == 3 && letters.size() < 4) {
      letters << QString::fromUtf8(key.legendTop.data(),
                                   static_cast<qsizetype>(key.legendTop.size()));
    }
  }
  return letters;
}

// Colours of the VGA palette only, so the icon keeps its look at 16 colours.
const QColor kRim{128, 128, 128};
const QColor kFace{192, 192, 192};
const QColor kOutline{0, 0, 0};
const QColor kLetter{255, 0, 0};

}  // namespace

QImage AppIconImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  // Crisp pixels only: no blended colours outside the palette.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  const int cap = size / 2;
  QFont font(kFontGothic);
  font.setPixelSize(std::max(6, cap * 3 / 4));
  font.setBold(true);
  font.setStyleStrategy(QFont::NoAntialias);
  painter.setFont(font);
  const QStringList letters = IconLetters();
  for (int i = 0; i < 4; ++i) {
    const QRect outer((i % 2) * cap, (i / 2) * cap, cap, cap);
    const QRect rim = outer.adjusted(0, 0, -1, -1);
    painter.setPen(kOutline);
    painter.setBrush(kRim);
    painter.drawRect(rim);
    const int inset = std::max(1, cap / 8);
    const QRect face = rim.adjusted(inset, 1, -inset, -inset - 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kFace);
    painter.drawRect(face);
    painter.setPen(kLetter);
    painter.drawText(face.adjusted(0, 0, 1, 1), Qt::AlignCenter, letters[i]);
  }
  return image;
}

QIcon AppIcon() {
  QIcon icon;
  for (const int size : {32, 16}) icon.addPixmap(QPixmap::fromImage(AppIconImage(size)));
  return icon;
}

}  // namespace orvanta
