#include "records_view/miss_rate_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>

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
const QColor kLegendText{24, 24, 28};

QColor Mix(const QColor& a, const QColor& b, double t) {
  const auto mix = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
  return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

}  // namespace

QColor MissRateTint(double rate, double top) {
  if (rate <= 0.0) return kNeverMissed;
  return Mix(kFewMisses, kManyMisses, top > 0.0 ? std::min(rate / top, 1.0) : 1.0);
}

QImage MissRateKeyboardPicture(const std::vector<KeyMissRate>& rates, qreal ratio) {
  QImage image = StoredKeyboardPicture(KeyboardPicture::Normal, ratio);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const double top = MissRateScaleTop(rates);
  for (const KeyMissRate& rate : rates) {
    const KeyCap* key = FindKey(rate.Key);
    if (key == nullptr || rate.Expected <= 0) continue;
    const QRectF face = QRectF(key->area.Left, key->area.Top, key->area.Width, key->area.Height)
                            .marginsRemoved(kKeycapFaceInset);
    painter.setPen(Qt::NoPen);
    painter.setBrush(MissRateTint(rate.Rate(), top));
    painter.drawRoundedRect(face, kKeycapRadius, kKeycapRadius);
    if (key->kind == KeyKind::Character) PaintLegend(painter, LegendOf(*key), face, kLegendText);
  }
  return image;
}

QImage MissRateLegend(int width, qreal ratio, double top) {
  constexpr int kHeight = 22;
  QImage image(QSizeF(QSizeF(width, kHeight) * ratio).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(QColor(240, 240, 240));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(MakePixelFont(kFontPGothic, 12));
  painter.setPen(kLegendText);
  int x = 4;
  const auto label = [&](const QString& text) {
    const int w = painter.fontMetrics().horizontalAdvance(text);
    painter.drawText(QRect(x, 0, w, kHeight), Qt::AlignVCenter, text);
    x += w + 6;
  };
  const auto swatch = [&](const QBrush& brush, int w) {
    painter.setPen(QColor(120, 120, 120));
    painter.setBrush(brush);
    painter.drawRect(x, 5, w, kHeight - 10);
    painter.setPen(kLegendText);
    x += w + 4;
  };
  label(QStringLiteral("ミス率 (直近%1ゲーム):").arg(kKeyRateGames));
  swatch(QColor(238, 238, 240), 16);
  label(QStringLiteral("入力なし"));
  swatch(kNeverMissed, 16);
  label(QStringLiteral("0%"));
  QLinearGradient gradient(x, 0, x + 120, 0);
  gradient.setColorAt(0, kFewMisses);
  gradient.setColorAt(1, kManyMisses);
  swatch(gradient, 120);
  label(QStringLiteral("%1%以上").arg(std::lround(top * 100)));
  return image;
}

QString MissRateScaleText(double top) {
  return QStringLiteral("緑は0%、黄色から赤は%1%まで").arg(std::lround(top * 100));
}

QString KeyName(int16_t keyIndex) {
  const KeyCap* key = FindKey(keyIndex);
  if (key == nullptr) return QStringLiteral("その他");
  if (key->kind == KeyKind::Space) return QStringLiteral("スペース");
  return QString::fromUtf8(key->name.data(), static_cast<qsizetype>(key->name.size()));
}

}  // namespace orvanta
