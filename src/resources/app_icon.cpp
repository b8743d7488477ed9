#include "resources/app_icon.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <array>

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

// One keycap of the 2 x 2 block: the outlined rim, the lighter face and the letter on it.
struct IconKey {
  QRect rim;
  QRect face;
  QString letter;
};

std::array<IconKey, 4> IconKeys(int size) {
  std::array<IconKey, 4> keys;
  const QStringList letters = IconLetters();
  const int cap = size / 2;
  for (int i = 0; i < 4; ++i) {
    const QRect outer((i % 2) * cap, (i / 2) * cap, cap, cap);
    const QRect rim = outer.adjusted(0, 0, -1, -1);
    const int inset = std::max(1, cap / 8);
    keys[i] = {rim, rim.adjusted(inset, 1, -inset, -inset - 1), letters.value(i)};
  }
  return keys;
}

QFont IconFont(int size) {
  QFont font(kFontGothic);
  font.setPixelSize(std::max(6, size / 2 * 3 / 4));
  font.setBold(true);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

// The letter's box on the face, as the pixel icon centres it.
QRect LetterBox(const IconKey& key) { return key.face.adjusted(0, 0, 1, 1); }

QString SvgColor(const QColor& color) { return color.name(QColor::HexRgb); }

QString SvgNumber(qreal value) { return QString::number(value, 'f', 2); }

// The outline of a path in SVG path syntax.
QString SvgPathData(const QPainterPath& path) {
  QString d;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    const QString point = SvgNumber(e.x) + ' ' + SvgNumber(e.y);
    if (e.isMoveTo()) {
      d += 'M' + point;
    } else if (e.isLineTo()) {
      d += 'L' + point;
    } else if (e.isCurveTo()) {
      const QPainterPath::Element c1 = path.elementAt(i + 1);
      const QPainterPath::Element c2 = path.elementAt(i + 2);
      d += 'C' + point + ' ' + SvgNumber(c1.x) + ' ' + SvgNumber(c1.y) + ' ' + SvgNumber(c2.x) +
           ' ' + SvgNumber(c2.y);
      i += 2;
    }
  }
  return d;
}

}  // namespace

QImage AppIconImage(int size, qreal ratio) {
  QImage image(QSize(size, size) * ratio, QImage::Format_ARGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  // Crisp pixels only: no blended colours outside the palette.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setFont(IconFont(size));
  for (const IconKey& key : IconKeys(size)) {
    // The outline as filled rectangles, the pixels a one-pixel pen gives at 1x: a pen of one
    // logical pixel would leave the last device pixel of each edge empty at 2x.
    painter.fillRect(key.rim.adjusted(0, 0, 1, 1), kOutline);
    painter.fillRect(key.rim.adjusted(1, 1, 0, 0), kRim);
    painter.fillRect(key.face, kFace);
    painter.setPen(kLetter);
    painter.drawText(LetterBox(key), Qt::AlignCenter, key.letter);
  }
  return image;
}

QByteArray AppIconSvg(int size) {
  const QFont font = IconFont(size);
  const QFontMetricsF metrics(font);
  QString svg = QStringLiteral(
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                    "viewBox=\"0 0 %1 %1\">\n")
                    .arg(size);
  for (const IconKey& key : IconKeys(size)) {
    // A one-pixel pen on a rectangle covers its right and bottom edge too.
    svg += QStringLiteral(
               "  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\" stroke=\"%6\" "
               "stroke-width=\"1\" shape-rendering=\"crispEdges\"/>\n")
               .arg(SvgNumber(key.rim.x() + 0.5), SvgNumber(key.rim.y() + 0.5))
               .arg(key.rim.width())
               .arg(key.rim.height())
               .arg(SvgColor(kRim), SvgColor(kOutline));
    svg += QStringLiteral(
               "  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\" "
               "shape-rendering=\"crispEdges\"/>\n")
               .arg(key.face.x())
               .arg(key.face.y())
               .arg(key.face.width())
               .arg(key.face.height())
               .arg(SvgColor(kFace));
    // The letter as its outline, so that no font is needed to show it.
    const QRectF box = LetterBox(key);
    const QString& text = key.letter;
    const qreal x = box.center().x() - metrics.horizontalAdvance(text) / 2;
    const qreal baseline = box.center().y() - metrics.height() / 2 + metrics.ascent();
    QPainterPath outline;
    outline.addText(QPointF(x, baseline), font, text);
    svg += QStringLiteral("  <path fill=\"%1\" d=\"%2\"/>\n")
               .arg(SvgColor(kLetter), SvgPathData(outline));
  }
  svg += QStringLiteral("</svg>\n");
  return svg.toUtf8();
}

}  // namespace orvanta
