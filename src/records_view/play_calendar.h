// The calendar of the days played: one square a day, a column a week from Sunday, the last
// column the week of today, each square tinted by the minutes played that day on a scale of
// lightness alone (read the same without telling hues apart), a dot on the days the goal was
// met, today framed, and the scale's legend below. Drawn square by square on whole device
// pixels, sharp at any device pixel ratio. A day is chosen by the arrow keys or the mouse; its
// facts are the tool tip and, for a screen reader, the calendar's name.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include "records/daily_habit.h"

namespace orvanta {

class PlayCalendar : public QWidget {
 public:
  explicit PlayCalendar(QWidget* parent = nullptr);

  void SetCalendar(Calendar calendar, int goalMinutes);
  const Calendar& Shown() const { return m_Calendar; }
  // The index of the chosen day in Shown().Days: today, until another is chosen.
  int Selected() const { return m_Selected; }
  void Select(int index);

  // The tint of a level of PlayLevel, from light grey (none) to dark blue.
  static QColor LevelColor(int level);
  // Where the square of the day at index lies, in device pixels at ratio.
  static QRect DayRect(int index, qreal ratio);
  // The size the calendar and its legend need, in logical pixels.
  static QSize Needed();

  // The calendar as painted at ratio.
  QImage Render(qreal ratio) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  int DayAt(const QPoint& point) const;
  void TellSelected();

  Calendar m_Calendar;
  int m_Goal = 0;
  int m_Selected = 0;
};

}  // namespace orvanta
