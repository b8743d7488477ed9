/*
 * Turns the key table into keycap outlines and paints them as vector shapes and text. KeyShapes
 * first joins table entries that make up one key; PaintKeycap then takes one such shape, picks its
 * colours, fills rim and face through CapPath with two different insets, and prints on the first
 * part's face. PaintLegend can also be used without a keycap around it, but it leaves its pen and
 * font set on the painter, whereas PaintKeycap restores the painter's state.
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

const CapColors kGreyCap{{150, 150, 154}, {238, 238, 240}, {214, 214, 218}, kLegendColor};
const CapColors kGreenCap{{36, 110, 52}, {98, 180, 104}, {70, 152, 80}, {255, 255, 255}};

// The one-pixel outline pen reaches half a pixel beyond its path, so this inset keeps the rim's
// line inside the key's rectangle.
constexpr QMarginsF kRimInset{0.5, 0.5, 0.5, 0.5};

// A key tinted by its finger: its colour on the top face, shading and rim from it, dark text.
CapColors FingerCap(const QColor& color) {
  return {color.darker(158), color, color.darker(111), kGreyCap.text};
}

// The bump an index finger finds its home key by: a short raised bar on the keycap's front
// edge, below the face and its legends, light over a dark shadow.
void PaintHomeBump(QPainter& painter, const QRectF& face, const CapColors& c) {
  // The face ends 5 pixels above the key's lower edge; bar and shadow together reach from 1 to 4
  // pixels below the face. The shadow goes first, so that the bar covers its upper half.
  const QRectF bar(face.center().x() - 5, face.bottom() + 1, 10, 2);
  painter.setPen(Qt::NoPen);
  painter.setBrush(c.rim.darker(160));
  painter.drawRoundedRect(bar.translated(0, 1), 1, 1);
  painter.setBrush(c.faceTop.lighter(112));
  painter.drawRoundedRect(bar, 1, 1);
}

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRectF ToRectF(const KeyArea& a) { return QRectF(a.Left, a.Top, a.Width, a.Height); }

// The outline of a keycap made of parts that touch top to bottom, shrunk by inset on its
// outer edges only, so that the parts join without a seam.
QPainterPath CapPath(const std::vector<QRectF>& parts, const QMarginsF& inset) {
  QPainterPath path;
  // Rounded parts and bridges overlap; winding fill counts an overlap as inside, where the
  // odd-even default would punch holes.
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
    const qreal right = std::min(parts[i].right(), parts[i + 1].right()) - inset.right();
    const qreal y = parts[i + 1].top();
    // Reaches one radius up and down: a joint at y 60 is covered from 57 to 63, just where the
    // corners curve, and only across the width both parts share.
    path.addRect(QRectF(left, y - kKeycapRadius, right - left, 2 * kKeycapRadius));
  }
  // Merges the pieces into one outline, or the rim's pen would also trace their inner edges.
  return path.simplified();
}

QFont LegendFont(qreal pixelSize, bool bold = false, bool antialias = true) {
  QFont font(kFontGothic);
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
  // Size counts before line count: the broken form at 10 pixels is tried ahead of one line at 9.
  // If nothing fits down to 6, the broken form is drawn at 6 and may run over the face.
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
  painter.setFont(LegendFont(6));
  painter.drawText(face, Qt::AlignCenter, text);
}

}  // namespace

// Only the previous shape is compared, so the parts of one key must follow each other in the
// table, top part first. The first part's entry stays the shape's key; it is held by pointer, so
// the table must outlive the shapes.
std::vector<KeyShape> KeyShapes() {
  std::vector<KeyShape> caps;
  for (const KeyCap& key : KeyboardLayout()) {
    const QRectF rect = ToRectF(key.area);
    if (!caps.empty()) {
      KeyShape& last = caps.back();
      const QRectF& above = last.parts.back();
      // The edges must meet exactly and the widths overlap; touching at a corner is not enough.
      if (key.kind == KeyKind::Other && last.key->kind == KeyKind::Other &&
          key.name == last.key->name && above.bottom() == rect.top() &&
          rect.left() < above.right() && above.left() < rect.right()) {
        last.parts.push_back(rect);
        continue;
      }
    }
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
  // The painter's text hint also decides the fonts: with it off, letters lose their bold and
  // strokes are fully hinted.
  const bool antialias = painter.testRenderHint(QPainter::TextAntialiasing);
  const bool letter = legend.bottomLeft.isEmpty() && !legend.topLeft.isEmpty();
  painter.setPen(color);
  // In a rect 20 high the two left boxes take 10 each and the kana box runs from 6 to 20; the
  // fonts come to 8 pixels for a pair, 9 for a lone letter and 7 for the kana.
  const qreal half = h / 2;
  const QRectF topLeft(rect.left() + 1, rect.top(), rect.width() / 2, half);
  const QRectF bottomLeft(rect.left() + 1, rect.top() + half, rect.width() / 2, half);
  const QRectF right(rect.left() + rect.width() / 2, rect.top() + half * 0.6, rect.width() / 2 - 1,
                     h - half * 0.6);
  painter.setFont(LegendFont(letter ? h * 0.48 : h * 0.4, letter && antialias, antialias));
  painter.drawText(topLeft, Qt::AlignLeft | Qt::AlignVCenter, legend.topLeft);
  painter.drawText(bottomLeft, Qt::AlignLeft | Qt::AlignVCenter, legend.bottomLeft);
  painter.setFont(LegendFont(h * 0.36, false, antialias));
  painter.drawText(right, Qt::AlignRight | Qt::AlignVCenter, legend.kana);
}

QColor FingerColor(Finger finger) {
  switch (finger) {
    case Finger::LeftLittle:
      return QColor(0xEE, 0x88, 0x66);  // orange
    case Finger::LeftRing:
      return QColor(0x99, 0xDD, 0xFF);  // light cyan
    case Finger::LeftMiddle:
      return QColor(0xEE, 0xDD, 0x88);  // light yellow
    case Finger::LeftIndex:
      return QColor(0x77, 0xAA, 0xDD);  // light blue
    case Finger::RightIndex:
      return QColor(0xAA, 0xAA, 0x00);  // olive
    case Finger::RightMiddle:
      return QColor(0xFF, 0xAA, 0xBB);  // pink
    case Finger::RightRing:
      return QColor(0xBB, 0xCC, 0x33);  // pear
    case Finger::RightLittle:
      return QColor(0x44, 0xBB, 0x99);  // mint
    case Finger::Thumb:
      return QColor(0xDD, 0xDD, 0xDD);  // pale grey
    case Finger::None:
      break;
  }
  return {};
}

void PaintKeycap(QPainter& painter, const KeyShape& cap, KeycapTint tint) {
  const KeyCap& key = *cap.key;
  const bool grey = key.kind == KeyKind::Character || key.kind == KeyKind::Space;
  const bool tinted = tint == KeycapTint::Fingers && key.finger != Finger::None;
  const CapColors c = tinted ? FingerCap(FingerColor(key.finger)) : grey ? kGreyCap : kGreenCap;

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(c.rim.darker(140), 1));
  painter.setBrush(c.rim);
  painter.drawPath(CapPath(cap.parts, kRimInset));

  const QRectF firstFace = cap.parts.front().marginsRemoved(kKeycapFaceInset);
  // The gradient spans all parts, so the shading runs on across a joint instead of starting anew
  // in each part.
  QLinearGradient gradient(firstFace.topLeft(),
                           QPointF(firstFace.left(), cap.parts.back().bottom()));
  gradient.setColorAt(0, c.faceTop);
  gradient.setColorAt(1, c.faceBottom);
  painter.setPen(Qt::NoPen);
  painter.setBrush(gradient);
  painter.drawPath(CapPath(cap.parts, kKeycapFaceInset));

  if (tinted && key.home && (key.finger == Finger::LeftIndex || key.finger == Finger::RightIndex)) {
    PaintHomeBump(painter, firstFace, c);
  }
  if (key.kind == KeyKind::Character) {
    PaintLegend(painter, LegendOf(key), firstFace, c.text);
  } else if (key.kind != KeyKind::Space) {
    PaintName(painter, FromUtf8(key.name), firstFace, c.text);
  }
  painter.restore();
}

}  // namespace orvanta
