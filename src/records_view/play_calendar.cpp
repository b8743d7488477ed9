/*
 * Paints the calendar into an image and lets a day be picked with the keyboard or the mouse.
 * SetCalendar and Select change the shared state, refresh the accessible name through TellSelected
 * and ask for a repaint, which draws the whole image anew through Render. Days are addressed by
 * one index counted down the columns, seven to a week, and DayRect turns that index into a place
 * for both painting and hit testing. The chosen index must stay valid for the current days, which
 * Select and SetCalendar see to.
 */
#include "records_view/play_calendar.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "records_view/progress_texts.h"
#include "resources/app_fonts.h"
#include "ui/accessible_tree.h"
#include "ui/controls.h"

namespace orvanta {
namespace {

// Logical pixels.
constexpr int kCalLeft = 26;  // the weekday names
constexpr int kCalTop = 18;   // the month names
constexpr int kCalSquare = 17;
constexpr int kCalStep = 21;  // square and gap
constexpr int kCalLegendGap = 10;
constexpr int kCalLegendHeight = 16;
constexpr int kCalTextPixels = 12;

const QColor kCalText{24, 24, 28};
const QColor kCalToday{0, 0, 0};
// Lightness falls step by step (CIE L* 88, 80, 64, 44, 20): the levels read apart by lightness
// alone, and the days without play still show against the window.
const QColor kCalLevels[kPlayLevels] = {
    {218, 221, 226}, {170, 202, 234}, {104, 158, 212}, {40, 104, 176}, {10, 46, 102}};

int CalDevice(qreal logical, qreal ratio) { return static_cast<int>(std::lround(logical * ratio)); }

// Relies on the days coming in whole weeks; a remainder would get no month name.
int CalWeeks(const Calendar& c) { return static_cast<int>(c.Days.size() / 7); }

}  // namespace

PlayCalendar::PlayCalendar(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  SetAccessibleRole(this, QAccessible::Chart);
  setAccessibleName(QStringLiteral("練習カレンダー"));
  setMinimumSize(Needed());
}

QColor PlayCalendar::LevelColor(int level) {
  return kCalLevels[std::clamp(level, 0, kPlayLevels - 1)];
}

// The height is 18 for the month names, 7 x 21 for the squares, 10 for the gap and 16 for the
// legend, 191 together.
QSize PlayCalendar::Needed() {
  return {kCalLeft + kCalendarWeeks * kCalStep,
          kCalTop + 7 * kCalStep + kCalLegendGap + kCalLegendHeight};
}

QRect PlayCalendar::DayRect(int index, qreal ratio) {
  // The step rounded down, so that the columns never run past the calendar's width.
  const int step = std::max(2, static_cast<int>(std::floor(kCalStep * ratio)));
  // At a ratio of 1.5 the step is 31 and the square 26. Day 9 then falls in column 1, row 2, at x
  // = 39 + 31 = 70 and y = 27 + 62 = 89. The cap of step - 1 keeps at least one device pixel
  // between neighbouring squares.
  const int square = std::min(CalDevice(kCalSquare, ratio), step - 1);
  return QRect(CalDevice(kCalLeft, ratio) + index / 7 * step,
               CalDevice(kCalTop, ratio) + index % 7 * step, square, square);
}

void PlayCalendar::SetCalendar(Calendar calendar, int goalMinutes) {
  m_Calendar = std::move(calendar);
  m_Goal = goalMinutes;
  // Today is the last day marked Shown; the days after it merely fill up the week.
  const auto today = std::find_if(m_Calendar.Days.rbegin(), m_Calendar.Days.rend(),
                                  [](const CalendarDay& d) { return d.Shown; });
  // Turns the reverse iterator into an ordinary index. With 14 days and index 10 the last one
  // shown, rend - today is 11, and one less gives 10. If no day is shown, the choice falls back to
  // 0.
  m_Selected =
      today == m_Calendar.Days.rend() ? 0 : static_cast<int>(m_Calendar.Days.rend() - today) - 1;
  setAccessibleDescription(CalendarSummaryText(m_Calendar, m_Goal) +
                           QStringLiteral("。矢印キーで日を選ぶと、その日の練習を読み上げます"));
  TellSelected();
  update();
}

void PlayCalendar::Select(int index) {
  // Refusing days outside the range or not shown keeps m_Selected usable as an index, and makes an
  // arrow key at the edge of the calendar leave the choice where it was.
  if (index < 0 || index >= static_cast<int>(m_Calendar.Days.size()) ||
      !m_Calendar.Days[static_cast<size_t>(index)].Shown) {
    return;
  }
  m_Selected = index;
  TellSelected();
  update();
}

// Puts the chosen day's facts into the accessible name. An empty calendar has no day to index, so
// it keeps the bare name.
void PlayCalendar::TellSelected() {
  QString name = QStringLiteral("練習カレンダー");
  if (!m_Calendar.Days.empty()) {
    name +=
        QStringLiteral("、") + DayText(m_Calendar.Days[static_cast<size_t>(m_Selected)], m_Goal);
  }
  setAccessibleName(name);
}

QImage PlayCalendar::Render(qreal ratio) const {
  // The image covers the whole widget, but is never smaller than the calendar needs.
  const QSize logical = size().expandedTo(Needed());
  QImage image(QSize(CalDevice(logical.width(), ratio), CalDevice(logical.height(), ratio)),
               QImage::Format_ARGB32_Premultiplied);
  image.fill(palette().color(QPalette::Window));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // Everything here is drawn in device pixels, font included, while the image still has a ratio of
  // 1.
  painter.setFont(MakePixelFont(kFontPGothic, CalDevice(kCalTextPixels, ratio)));
  painter.setPen(kCalText);
  const int textHeight = CalDevice(kCalTop, ratio);

  // Weekday names for Monday, Wednesday and Friday; month names over the week a month begins.
  static const char16_t* const kWeekdays[] = {u"", u"月", u"", u"水", u"", u"金", u""};
  for (int row = 0; row < 7; ++row) {
    // Indexes 0 to 6 are the first column, so they give the height of each weekday's row.
    const QRect square = DayRect(row, ratio);
    painter.drawText(QRect(0, square.top(), CalDevice(kCalLeft - 4, ratio), square.height()),
                     Qt::AlignRight | Qt::AlignVCenter, QString::fromUtf16(kWeekdays[row]));
  }
  int lastMonth = 0;
  for (int week = 0; week < CalWeeks(m_Calendar); ++week) {
    // The month is taken from the first day of the week. A month that begins in midweek is
    // therefore named over the next column. Starting lastMonth at 0 gets the first column a name
    // as well.
    const std::chrono::year_month_day first{m_Calendar.Days[static_cast<size_t>(week) * 7].Date};
    const int month = static_cast<int>(static_cast<unsigned>(first.month()));
    if (month == lastMonth) continue;
    lastMonth = month;
    const QRect square = DayRect(week * 7, ratio);
    painter.drawText(QRect(square.left(), 0, CalDevice(3 * kCalStep, ratio), textHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("%1月").arg(month));
  }

  const int dot = std::max(2, CalDevice(kCalSquare / 3.0, ratio));
  painter.setPen(Qt::NoPen);
  for (size_t i = 0; i < m_Calendar.Days.size(); ++i) {
    const CalendarDay& day = m_Calendar.Days[i];
    if (!day.Shown) continue;
    const QRect square = DayRect(static_cast<int>(i), ratio);
    painter.fillRect(square, LevelColor(day.Level));
    // Widened to 64 bits before the minutes become seconds. Without a goal no day gets a dot.
    if (m_Goal > 0 && day.Seconds >= int64_t{m_Goal} * 60) {
      // The goal met, told by a dot as well as by the tint.
      const QRect centre(square.center() - QPoint(dot / 2, dot / 2), QSize(dot, dot));
      painter.fillRect(centre, Qt::white);
    }
  }
  // Today, and the day chosen while the calendar has the focus, framed.
  const int frame = std::max(1, CalDevice(1, ratio));
  const auto frameDay = [&](int index, const QColor& color, int width) {
    // The frame lies around the square, so the day's tint stays fully visible.
    const QRect r = DayRect(index, ratio).adjusted(-width, -width, width, width);
    painter.fillRect(QRect(r.left(), r.top(), r.width(), width), color);
    // QRect's bottom and right are the last pixels inside it, hence the + 1 here and for the right
    // side.
    painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), color);
    painter.fillRect(QRect(r.left(), r.top(), width, r.height()), color);
    painter.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), color);
  };
  const auto today = std::find_if(m_Calendar.Days.rbegin(), m_Calendar.Days.rend(),
                                  [](const CalendarDay& d) { return d.Shown; });
  if (today != m_Calendar.Days.rend()) {
    frameDay(static_cast<int>(m_Calendar.Days.rend() - today) - 1, kCalToday, frame);
  }
  if (hasFocus() && !m_Calendar.Days.empty()) {
    // Drawn after today's frame and twice as wide, so it covers that frame when today is the
    // chosen day.
    frameDay(m_Selected, palette().color(QPalette::Highlight), 2 * frame);
  }

  // The legend: each level's square and what it means.
  const QStringList texts = PlayLevelTexts(m_Goal);
  int x = CalDevice(kCalLeft, ratio);
  const int top = CalDevice(kCalTop + 7 * kCalStep + kCalLegendGap, ratio);
  const int height = CalDevice(kCalLegendHeight, ratio);
  const int square = DayRect(0, ratio).width();
  for (int level = 0; level < kPlayLevels; ++level) {
    const QRect swatch(x, top + (height - square) / 2, square, square);
    painter.fillRect(swatch, LevelColor(level));
    // Level 3 is the one PlayLevelTexts marks as the goal, so the dots start there, as they do on
    // the days themselves.
    if (level >= 3 && m_Goal > 0) {
      painter.fillRect(QRect(swatch.center() - QPoint(dot / 2, dot / 2), QSize(dot, dot)),
                       Qt::white);
    }
    // x runs on by each square and by the measured width of its text, so longer texts push the
    // later levels to the right.
    x += square + CalDevice(4, ratio);
    painter.setPen(kCalText);
    const QString& text = texts[level];
    const int width = painter.fontMetrics().horizontalAdvance(text);
    painter.drawText(QRect(x, top, width, height), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.setPen(Qt::NoPen);
    x += width + CalDevice(10, ratio);
  }
  painter.end();
  // Set after the painting is finished. Set earlier, it would make the painter scale the device
  // pixel coordinates a second time.
  image.setDevicePixelRatio(ratio);
  return image;
}

void PlayCalendar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(QPointF(0, 0), Render(devicePixelRatioF()));
}

void PlayCalendar::keyPressEvent(QKeyEvent* event) {
  const int moves[][2] = {
      {Qt::Key_Left, -7}, {Qt::Key_Right, 7}, {Qt::Key_Up, -1}, {Qt::Key_Down, 1}};
  for (const auto& [key, by] : moves) {
    if (event->key() == key) {
      // Left and right move a week, up and down a day. Moving up from a Sunday leads to the
      // Saturday before, as the index simply runs on. The key counts as handled even when Select
      // refuses the move, so it isn't passed on.
      Select(m_Selected + by);
      return;
    }
  }
  QWidget::keyPressEvent(event);
}

// Gives -1 for the gaps between squares, for the margins and for days that are not shown, so
// callers must check before indexing.
int PlayCalendar::DayAt(const QPoint& point) const {
  for (int i = 0; i < static_cast<int>(m_Calendar.Days.size()); ++i) {
    const QRect logical = DayRect(i, 1.0);
    if (logical.contains(point) && m_Calendar.Days[static_cast<size_t>(i)].Shown) return i;
  }
  return -1;
}

void PlayCalendar::mousePressEvent(QMouseEvent* event) {
  const int day = DayAt(event->position().toPoint());
  if (day >= 0) Select(day);
  QWidget::mousePressEvent(event);
}

bool PlayCalendar::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const int day = DayAt(help->pos());
    if (day < 0) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(help->globalPos(),
                         DayText(m_Calendar.Days[static_cast<size_t>(day)], m_Goal), this);
    }
    // The tool tip is dealt with here in both cases; passing the event on would let the base class
    // answer it too.
    return true;
  }
  // Render draws the frame of the chosen day only while the calendar has the focus, so gaining or
  // losing it needs a repaint.
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) update();
  return QWidget::event(event);
}

}  // namespace orvanta
