// The chart of the recent games: keys per minute and miss rate (misses ÷ all keystrokes), one
// point per game, oldest on the left.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <vector>

#include "records/records_store.h"

class QPainter;

namespace orvanta {

inline const QColor kKpmColor{30, 90, 200};
inline const QColor kErrorRateColor{230, 120, 0};

// Where the chart puts things inside the rectangle it is given.
struct ChartGeometry {
  QRectF plot;         // the area inside the axes
  double kpmTop = 0;   // keys per minute at the top of the plot (left axis)
  double rateTop = 0;  // miss rate in percent at the top of the plot (right axis)
  int count = 0;       // games on the chart

  QPointF KpmPoint(int i, double kpm) const;
  QPointF RatePoint(int i, double rate) const;
  double X(int i) const;
};

ChartGeometry ChartGeometryFor(const QRectF& rect, const std::vector<GameSummary>& games);

void PaintRecordsChart(QPainter& painter, const QRectF& rect,
                       const std::vector<GameSummary>& games);

class RecordsChart : public QWidget {
 public:
  explicit RecordsChart(QWidget* parent = nullptr);
  void SetGames(std::vector<GameSummary> games);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<GameSummary> m_Games;
};

}  // namespace orvanta
