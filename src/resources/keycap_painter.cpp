/*
 * Turns the key table into painted keycaps. KeyShapes joins the table's entries into shapes;
 * PaintKeycap fills a shape's outline twice, first as the rim and then, further inset, as the
 * shaded face, and prints the legend or name on the first part. PaintLegend takes its font
 * smoothing from the painter's hint, so it serves smooth pictures and one-bit ones alike.
 */
#include "resources/keycap_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "resources/app_fonts.h"

namespace orvanta {
namespace {

struct CapColors {
  QColor rim, faceTop, faceBottom, text;
};

const CapColors kGreyCap{{150, 150, 154}, {238, 238, 240}, {214, 214, 218}, {24, 24, 28}};
const CapColors kGreenCap{{36, 110, 52}, {98, 180, 104}, {70, 152, 80}, {255, 255, 255}};

// Half the width of the rim's pen, so that the stroke stays within the key's rectangle.
constexpr QMarginsF kRimInset{0.5, 0.5, 0.5, 0.5};

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRectF ToRectF(const KeyArea& a) { return QRectF(a.Left, a.Top, a.Width, a.Height); }

// The outline of a keycap made of parts that touch top to bottom, shrunk by inset on its
// outer edges only, so that the parts join without a seam.
QPainterPath CapPath(const std::vector<QRectF>& parts, const QMarginsF& inset) {
  QPainterPath path;
  // The bridges overlap the parts; the default odd-even rule would leave holes there.
  path.setFillRule(Qt::WindingFill);
  for (size_t i = 0; i < parts.size(); ++i) {
    QMarginsF m = inset;
    if (i > 0) m.setTop(0);
    if (i + 1 < parts.size()) m.setBottom(0);
    path.addRoundedRect(parts[i].marginsRemoved(m), kKeycapRadius, kKeycapRadius);
  }
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    // A bridge over the joint hides the rounded corners that meet there.
    const qreal left = std::max(parts[i].left(), parts[i + 1].left()) + inset.left();
    // The bridge spans the width both parts share: for parts from 0 to 40 and from 10 to 40 with
    // side insets of 3, it runs from 13 to 37.
    const qreal right = std::min(parts[i].right(), parts[i + 1].right()) - inset.right();
    const qreal y = parts[i + 1].top();
    path.addRect(QRectF(left, y - kKeycapRadius, right - left, 2 * kKeycapRadius));
  }
  // Merged into one outline, so that the rim's pen does not stroke the edges inside it.
  return path.simplified();
}

QFont LegendFont(qreal pixelSize, bool bold = false, bool antialias = true) {
  QFont font(kFontGothic);
  // Pixel sizes are whole and positive: 9.6 is cut to 9, and anything below 1 becomes 1.
  font.setPixelSize(std::max(1, static_cast<int>(pixelSize)));
  font.setBold(bold);
  font.setStyleStrategy(antialias ? QFont::PreferAntialias : QFont::NoAntialias);
  font.setHintingPreference(antialias ? QFont::PreferDefaultHinting : QFont::PreferFullHinting);
  return font;
}

// The name of a key that types nothing, centred on its face; it breaks at blanks and slashes
// and gets smaller until it fits.
void PaintName(QPainter& painter, const QString& name, const QRectF& face, const QColor& color) {
  QString text = name;
  text.replace(' ', '\n');
  text.replace('/', "/\n");
  const QString oneLine = QString(name).replace('\n', ' ');
  painter.setPen(color);
  // At each size the single line is tried before the broken one, so a broken name at 9 pixels wins
  // over a single line at 8.
  for (int px = 10; px >= 6; --px) {
    const QFont font = LegendFont(px);
    const QFontMetricsF fm(font);
    for (const QString& candidate : {oneLine, text}) {
      const QRectF need = fm.boundingRect(face, Qt::AlignCenter, candidate);
      if (need.width() <= face.width() && need.height() <= face.height()) {
        painter.setFont(font);
        painter.drawText(face, Qt::AlignCenter, candidate);
        return;
      }
    }
  }
  // Nothing fitted even at 6 pixels, so the broken form is drawn at that size regardless.
  painter.setFont(LegendFont(6));
  painter.drawText(face, Qt::AlignCenter, text);
}

}  // namespace

std::vector<KeyShape> KeyShapes() {
  std::vector<KeyShape> caps;
  for (const KeyCap& key : KeyboardLayout()) {
    const QRectF rect = ToRectF(key.area);
    if (!caps.empty()) {
      KeyShape& last = caps.back();
      const QRectF& above = last.parts.back();
      // A part joins the previous shape when it has the same name, starts exactly where that shape
      // ends and overlaps it sideways. No earlier shape is looked at, so the parts of a key must
      // follow one another in the table, top to bottom. Two keys of one name side by side stay
      // separate.
      if (key.kind == KeyKind::Other && last.key->kind == KeyKind::Other &&
          key.name == last.key->name && above.bottom() == rect.top() &&
          rect.left() < above.right() && above.left() < rect.right()) {
        // This can move the parts in memory and leave above dangling, so above must not be used
        // after it.
        last.parts.push_back(rect);
        continue;
      }
    }
    // The shape points at the table entry of its first part, which must outlive it.
    caps.push_back({&key, {rect}});
  }
  return caps;
}

KeyLegend LegendOf(const KeyCap& key) {
  if (key.kind != KeyKind::Character) return {};
  return {FromUtf8(key.legendTop), FromUtf8(key.legendBottom), FromUtf8(key.kana)};
}

void PaintLegend(QPainter& painter, const KeyLegend& legend, const QRectF& rect,
                 const QColor& color) {
  const qreal h = rect.height();
  const bool antialias = painter.testRenderHint(QPainter::TextAntialiasing);
  // A legend with nothing at the bottom left counts as a letter and gets a larger font: 9 pixels
  // instead of 8 on a face 20 high.
  const bool letter = legend.bottomLeft.isEmpty() && !legend.topLeft.isEmpty();
  painter.setPen(color);
  const qreal half = h / 2;
  const QRectF topLeft(rect.left() + 1, rect.top(), rect.width() / 2, half);
  const QRectF bottomLeft(rect.left() + 1, rect.top() + half, rect.width() / 2, half);
  // On a face 20 high this box starts 6 down and is 14 high, which centres the kana at 13, below
  // the middle.
  const QRectF right(rect.left() + rect.width() / 2, rect.top() + half * 0.6, rect.width() / 2 - 1,
                     h - half * 0.6);
  painter.setFont(LegendFont(letter ? h * 0.48 : h * 0.4, letter && antialias, antialias));
  painter.drawText(topLeft, Qt::AlignLeft | Qt::AlignVCenter, legend.topLeft);
  painter.drawText(bottomLeft, Qt::AlignLeft | Qt::AlignVCenter, legend.bottomLeft);
  painter.setFont(LegendFont(h * 0.36, false, antialias));
  painter.drawText(right, Qt::AlignRight | Qt::AlignVCenter, legend.kana);
}

void PaintKeycap(QPainter& painter, const KeyShape& cap) {
  const KeyCap& key = *cap.key;
  const bool grey = key.kind == KeyKind::Character || key.kind == KeyKind::Space;
  const CapColors& c = grey ? kGreyCap : kGreenCap;

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(c.rim.darker(140), 1));
  painter.setBrush(c.rim);
  painter.drawPath(CapPath(cap.parts, kRimInset));

  const QRectF firstFace = cap.parts.front().marginsRemoved(kKeycapFaceInset);
  // The gradient runs on to the bottom of the last part, so the shading does not start afresh at a
  // joint.
  QLinearGradient gradient(firstFace.topLeft(),
                           QPointF(firstFace.left(), cap.parts.back().bottom()));
  gradient.setColorAt(0, c.faceTop);
  gradient.setColorAt(1, c.faceBottom);
  painter.setPen(Qt::NoPen);
  painter.setBrush(gradient);
  painter.drawPath(CapPath(cap.parts, kKeycapFaceInset));

  if (key.kind == KeyKind::Character) {
    PaintLegend(painter, LegendOf(key), firstFace, c.text);
  } else if (key.kind != KeyKind::Space) {
    PaintName(painter, FromUtf8(key.name), firstFace, c.text);
  }
  painter.restore();
}

}  // namespace orvanta
