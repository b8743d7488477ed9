/*
 * Colours the keys of the stored keyboard picture by how often or how slowly they are typed, and
 * paints the matching legends. Both kinds of picture take the same path: a scale is worked out
 * from the rates, each key with enough data gets a tint on that scale, and TintedKeyboardPicture
 * paints the tints over the keys. The legends blend the same end colours, so picture and legend
 * agree as long as the caller passes the legend the scale the picture was made with.
 */
#include "records_view/miss_rate_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>

#include "keyboard/key_names.h"
#include "keyboard/keyboard_layout.h"
#include "records_view/record_rates.h"
#include "resources/app_fonts.h"
#include "resources/keycap_painter.h"
#include "resources/stored_pictures.h"
#include "ui/controls.h"

namespace orvanta {
namespace {

const QColor kNeverMissed{150, 215, 140};
const QColor kFewMisses{255, 236, 110};
const QColor kManyMisses{228, 40, 30};
const QColor kFastKey{205, 235, 250};
const QColor kSlowKey{170, 120, 230};
const QColor kLegendText{24, 24, 28};
// Used in the legends for keys without a tint. On the keyboard itself such keys are left as the
// stored picture shows them.
const QColor kUntinted{238, 238, 240};

// Blends each channel linearly and rounds it. Halfway from kFewMisses to kManyMisses gives (242,
// 138, 70). t isn't clamped here, so callers must keep it within 0 to 1.
QColor Mix(const QColor& a, const QColor& b, double t) {
  const auto mix = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

// Paints a legend from left to right: labels and colour swatches on one line.
class LegendPainter {
 public:
  // The image is sized in device pixels but drawn on in logical ones, so its ratio has to be set
  // before the painter begins.
  LegendPainter(int width, qreal ratio)
      : m_Image(QSizeF(QSizeF(width, kHeight) * ratio).toSize(), QImage::Format_RGB32) {
    m_Image.setDevicePixelRatio(ratio);
    m_Image.fill(QColor(240, 240, 240));
    m_Painter.begin(&m_Image);
    m_Painter.setRenderHint(QPainter::TextAntialiasing);
    m_Painter.setFont(MakePixelFont(kFontPGothic, 12));
    m_Painter.setPen(kLegendText);
  }
  void Label(const QString& text) {
    const int w = m_Painter.fontMetrics().horizontalAdvance(text);
    m_Painter.drawText(QRect(m_X, 0, w, kHeight), Qt::AlignVCenter, text);
    m_X += w + 6;
  }
  void Swatch(const QBrush& brush, int w) {
    m_Painter.setPen(QColor(120, 120, 120));
    m_Painter.setBrush(brush);
    m_Painter.drawRect(m_X, 5, w, kHeight - 10);
    m_Painter.setPen(kLegendText);
    m_X += w + 4;
  }
  void Gradient(const QColor& from, const QColor& to, int w) {
    // The gradient's ends are positions in the image, not in the swatch, so they are taken from
    // m_X before Swatch moves it on.
    QLinearGradient gradient(m_X, 0, m_X + w, 0);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    Swatch(gradient, w);
  }
  QImage Image() {
    // Ends the painting before the image is handed out, so nothing can be added to the legend
    // after this call.
    m_Painter.end();
    return m_Image;
  }

 private:
  static constexpr int kHeight = 22;
  QImage m_Image;
  QPainter m_Painter;
  int m_X = 4;
};

}  // namespace

QString SecondsText(double ms) { return QString::number(ms / 1000.0, 'f', 2) + "秒"; }

QColor MissRateTint(double rate, double top) {
  // Green stands outside the scale: even a tiny miss rate jumps to yellow. With a top of 0.2, a
  // rate of 0.1 lies halfway to red. A top of zero makes any missed key fully red instead of
  // dividing by zero.
  if (rate <= 0.0) return kNeverMissed;
  return Mix(kFewMisses, kManyMisses, top > 0.0 ? std::min(rate / top, 1.0) : 1.0);
}

QColor MeanTimeTint(double ms, const TimeScale& scale) {
  const double span = scale.SlowMs - scale.FastMs;
  // On a scale from 150 to 450 ms, a mean of 300 ms gives 0.5. If both ends coincide, the tint is
  // that of a fast key.
  const double t = span > 0.0 ? std::clamp((ms - scale.FastMs) / span, 0.0, 1.0) : 0.0;
  return Mix(kFastKey, kSlowKey, t);
}

QImage TintedKeyboardPicture(const std::map<int16_t, QColor>& tints, qreal ratio) {
  QImage image = StoredKeyboardPicture(KeyboardPicture::Normal, ratio);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  for (const auto& [index, tint] : tints) {
    const KeyCap* key = FindKey(index);
    // Indexes that are not on the keyboard are skipped.
    if (key == nullptr) continue;
    const QRectF face = QRectF(key->area.Left, key->area.Top, key->area.Width, key->area.Height)
                            .marginsRemoved(kKeycapFaceInset);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint);
    painter.drawRoundedRect(face, kKeycapRadius, kKeycapRadius);
    // The fill has just covered the character printed on the key, so it is drawn again on top.
    if (key->kind == KeyKind::Character) PaintLegend(painter, LegendOf(*key), face, kLegendText);
  }
  return image;
}

QImage MissRateKeyboardPicture(const std::vector<KeyMissRate>& rates, qreal ratio) {
  const double top = MissRateScaleTop(rates);
  std::map<int16_t, QColor> tints;
  for (const KeyMissRate& rate : rates) {
    // Keys that were not expected get no entry, which keeps them apart from the green of a key
    // typed without a miss.
    if (rate.Expected > 0) tints[rate.Key] = MissRateTint(rate.Rate(), top);
  }
  return TintedKeyboardPicture(tints, ratio);
}

QImage MeanTimeKeyboardPicture(const std::vector<KeyMissRate>& rates, qreal ratio) {
  const TimeScale scale = MeanTimeScale(rates);
  std::map<int16_t, QColor> tints;
  for (const KeyMissRate& rate : rates) {
    // A mean over fewer presses is left out, and the legend calls such keys short of records.
    if (rate.Timed >= kTimedPresses) tints[rate.Key] = MeanTimeTint(rate.MeanMs(), scale);
  }
  return TintedKeyboardPicture(tints, ratio);
}

QImage MissRateLegend(int width, qreal ratio, double top) {
  LegendPainter legend(width, ratio);
  legend.Label(QStringLiteral("ミス率 (直近%1ゲーム):").arg(kKeyRateGames));
  legend.Swatch(kUntinted, 16);
  legend.Label(QStringLiteral("入力なし"));
  legend.Swatch(kNeverMissed, 16);
  legend.Label(QStringLiteral("0%"));
  legend.Gradient(kFewMisses, kManyMisses, 120);
  legend.Label(QStringLiteral("%1%以上").arg(QString::number(top * 100, 'g', 3)));
  return legend.Image();
}

QImage MeanTimeLegend(int width, qreal ratio, const TimeScale& scale) {
  LegendPainter legend(width, ratio);
  legend.Label(QStringLiteral("平均時間 (直近%1ゲーム):").arg(kKeyRateGames));
  legend.Swatch(kUntinted, 16);
  legend.Label(QStringLiteral("記録が少ない"));
  legend.Label(QStringLiteral("速い %1").arg(SecondsText(scale.FastMs)));
  legend.Gradient(kFastKey, kSlowKey, 120);
  legend.Label(QStringLiteral("%1以上 遅い").arg(SecondsText(scale.SlowMs)));
  return legend.Image();
}

QString MissRateScaleText(double top) {
  return QStringLiteral("緑は0%、黄色から赤は%1%まで").arg(QString::number(top * 100, 'g', 3));
}

QString MeanTimeScaleText(const TimeScale& scale) {
  return QStringLiteral("薄い水色は%1以下、紫は%2以上")
      .arg(SecondsText(scale.FastMs), SecondsText(scale.SlowMs));
}

QString KeyName(int16_t keyIndex, bool kanaInput) {
  const KeyCap* key = FindKey(keyIndex);
  if (key == nullptr) return QStringLiteral("その他");
  return QString::fromStdString(KeyCapName(*key, kanaInput));
}

}  // namespace orvanta
