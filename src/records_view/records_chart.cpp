#include "records_view/records_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "records_view/record_rates.h"
#include "resources/app_fonts.h"
#include "ui/controls.h"

namespace orvanta {
namespace {

constexpr qreal kLeftAxis = 44;   // room for the labels of the left axis
constexpr qreal kRightAxis = 44;  // and of the right axis
constexpr qreal kTop = 24;        // room for the key of the two lines
constexpr qreal kBottom = 22;     // room for the game numbers
constexpr int kGridLines = 4;
constexpr qreal kDot = 3;

const QColor kAxisColor{90, 90, 90};
const QColor kGridColor{220, 220, 220};
const QColor kTextColor{24, 24, 28};

// The smallest of 1, 2, 5 times a power of ten at or above value / kGridLines, times the lines:
// an axis top with round steps.
double RoundTop(double value, double atLeast) {
  value = std::max(value, atLeast);
  const double raw = value / kGridLines;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double step : {1.0, 2.0, 2.5, 5.0, 10.0}) {
    if (step * power >= raw) return step * power * kGridLines;
  }
  return 10.0 * power * kGridLines;
}

QString Number(double value) {
  return std::fabs(value - std::round(value)) < 1e-9 ? QString::number(std::lround(value))
                                                     : QString::number(value, 'f', 1);
}

// A line one logical pixel high across [left, right] at y, laid on whole device pixels so that
// it is sharp at any device pixel ratio: as many rows as the ratio rounds to, centred on y as
// near as whole rows allow. An antialiased line of one pixel between two rows (at 1x when y
// is whole) would be two pale rows instead.
QRectF CrispRow(qreal left, qreal right, qreal y, qreal ratio) {
  const int rows = std::max(1, qRound(ratio));
  const qreal top = std::round(y * ratio - rows / 2.0);
  return QRectF(QPointF(left, top / ratio), QPointF(right, (top + rows) / ratio));
}

void PaintSeries(QPainter& painter, const QColor& color, const std::vector<QPointF>& points) {
  painter.setPen(QPen(color, 1.5));
  painter.setBrush(Qt::NoBrush);
  if (points.size() > 1) painter.drawPolyline(points.data(), static_cast<int>(points.size()));
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  for (const QPointF& p : points) painter.drawEllipse(p, kDot, kDot);
}

}  // namespace

double ChartGeometry::X(int i) const {
  if (count <= 1) return plot.center().x();
  return plot.left() + plot.width() * i / (count - 1);
}

QPointF ChartGeometry::KpmPoint(int i, double kpm) const {
  return {X(i), plot.bottom() - plot.height() * std::min(kpm / kpmTop, 1.0)};
}

QPointF ChartGeometry::RatePoint(int i, double rate) const {
  return {X(i), plot.bottom() - plot.height() * std::min(rate / rateTop, 1.0)};
}

ChartGeometry ChartGeometryFor(const QRectF& rect, const std::vector<GameSummary>& games) {
  ChartGeometry g;
  g.plot = rect.adjusted(kLeftAxis, kTop, -kRightAxis, -kBottom);
  // Dots at the ends stay inside the plot.
  g.plot.adjust(kDot + 1, 0, -kDot - 1, 0);
  g.count = static_cast<int>(games.size());
  double kpm = 0;
  double rate = 0;
  for (const GameSummary& game : games) {
    kpm = std::max(kpm, game.KeysPerMinute);
    rate = std::max(rate, GameMissRate(game) * 100.0);
  }
  g.kpmTop = RoundTop(kpm, 40);
  g.rateTop = RoundTop(rate, 10);
  return g;
}

void PaintRecordsChart(QPainter& painter, const QRectF& rect,
                       const std::vector<GameSummary>& games) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect, Qt::white);
  const ChartGeometry g = ChartGeometryFor(rect, games);
  const QRectF& plot = g.plot;
  painter.setFont(MakePixelFont(kFontPGothic, 11));

  // Grid and axis labels.
  const qreal ratio = painter.device()->devicePixelRatioF();
  for (int line = 0; line <= kGridLines; ++line) {
    const qreal y = plot.bottom() - plot.height() * line / kGridLines;
    painter.fillRect(CrispRow(plot.left() - kDot, plot.right() + kDot, y, ratio),
                     line == 0 ? kAxisColor : kGridColor);
    painter.setPen(kKpmColor);
    painter.drawText(QRectF(rect.left(), y - 8, kLeftAxis - 4, 16),
                     Qt::AlignRight | Qt::AlignVCenter, Number(g.kpmTop * line / kGridLines));
    painter.setPen(kErrorRateColor);
    painter.drawText(QRectF(rect.right() - kRightAxis + 4, y - 8, kRightAxis - 4, 16),
                     Qt::AlignLeft | Qt::AlignVCenter, Number(g.rateTop * line / kGridLines) + "%");
  }

  // The key of the two lines.
  painter.setFont(MakePixelFont(kFontPGothic, 12));
  const QRectF key(plot.left(), rect.top() + 2, plot.width(), kTop - 6);
  painter.setPen(kKpmColor);
  painter.drawText(key, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("● キー/分"));
  painter.setPen(kErrorRateColor);
  painter.drawText(key, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("ミス率(%) ●"));

  painter.setFont(MakePixelFont(kFontPGothic, 11));
  painter.setPen(kTextColor);
  if (games.empty()) {
    painter.drawText(plot, Qt::AlignCenter, QStringLiteral("まだ記録がありません"));
    painter.restore();
    return;
  }
  // The game numbers at both ends, counting the games on the chart.
  const QRectF numbers(plot.left() - 20, plot.bottom() + 3, plot.width() + 40, kBottom - 4);
  painter.drawText(numbers, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("1"));
  painter.drawText(numbers, Qt::AlignHCenter | Qt::AlignVCenter,
                   QStringLiteral("直近%1ゲーム").arg(games.size()));
  if (games.size() > 1) {
    painter.drawText(numbers, Qt::AlignRight | Qt::AlignVCenter, QString::number(games.size()));
  }

  std::vector<QPointF> kpm;
  std::vector<QPointF> rate;
  for (int i = 0; i < g.count; ++i) {
    kpm.push_back(g.KpmPoint(i, games[static_cast<size_t>(i)].KeysPerMinute));
    rate.push_back(g.RatePoint(i, GameMissRate(games[static_cast<size_t>(i)]) * 100.0));
  }
  PaintSeries(painter, kErrorRateColor, rate);
  PaintSeries(painter, kKpmColor, kpm);
  painter.restore();
}

RecordsChart::RecordsChart(QWidget* parent) : QWidget(parent) {}

void RecordsChart::SetGames(std::vector<GameSummary> games) {
  m_Games = std::move(games);
  update();
}

void RecordsChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintRecordsChart(painter, QRectF(rect()), m_Games);
}

}  // namespace orvanta
