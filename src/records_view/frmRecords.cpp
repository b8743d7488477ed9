/*
 * Shows the player's stored records and lets them be exported, cleared or turned into a drill of
 * one key. Reload() reads the store and fills every page, keeping the key rates, the wrong keys
 * and the days in members, so that ShowHeatMap() and ShowDays() can redraw for another mode, goal
 * or clock without reading again. Those members have to be set before the matching Show call.
 * Mouse and key events on the keyboard picture meet in picKeyboard_Click(), while questions, menus
 * and messages go through replaceable callbacks.
 */
#include "records_view/frmRecords.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QToolTip>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "keyboard/key_rect.h"
#include "keyboard/keyboard_layout.h"
#include "records_export/records_export.h"
#include "records_view/miss_rate_picture.h"
#include "records_view/play_calendar.h"
#include "records_view/progress_texts.h"
#include "records_view/record_rates.h"
#include "records_view/records_chart.h"
#include "records_view/records_texts.h"
#include "training/weakness.h"

namespace orvanta {
namespace {

// Fills the list with a row of texts for each item; the columns from firstNumber on, numbers,
// read from the right.
template <typename It, typename Texts>
void FillList(QTreeWidget* list, It first, It last, Texts texts, int firstNumber) {
  list->clear();
  QList<QTreeWidgetItem*> items;
  for (It it = first; it != last; ++it) {
    auto* item = new QTreeWidgetItem(texts(*it));
    // With firstNumber 3, columns 0 to 2 keep the default alignment and those from 3 on go right.
    for (int c = firstNumber; c < item->columnCount(); ++c) {
      item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    items << item;
  }
  // The list takes ownership of the items here, and the next clear() deletes them.
  list->addTopLevelItems(items);
}

// The key of the keyboard picture at a point of it that types characters; none elsewhere.
const KeyCap* CharacterKeyAt(const QPoint& point) {
  for (const KeyCap& key : KeyboardLayout()) {
    // QRect takes in its left edge but not left + width: a key at 10 with width 40 covers 10 to
    // 49, so a neighbour starting at 50 does not overlap it.
    const QRect area(key.area.Left, key.area.Top, key.area.Width, key.area.Height);
    if (key.kind == KeyKind::Character && area.contains(point)) return &key;
  }
  return nullptr;
}

}  // namespace

void frmRecords::Reload() {
  // No value means the read failed. An empty overview then stands in, so the widgets are emptied
  // instead of keeping the figures of an earlier read.
  const std::optional<RecordsOverview> overview = m_Store.Overview(m_KanaInput);
  const RecordsOverview shown = overview.value_or(RecordsOverview{});
  QStringList notes;
  if (!overview) notes << CannotReadText() + "\n" + QString::fromStdString(m_Store.LastError());
  if (const std::string aside = m_Store.TakeSetAsideFile(); !aside.empty()) {
    notes << SetAsideNotice(aside);
  }
  if (shown.ReadOnly) notes << ReadOnlyText();
  lblError->setText(notes.join('\n'));
  lblSummary->setText(SummaryText(shown));
  picChart->SetGames(shown.RecentGames);
  picChart->setAccessibleDescription(ChartSummaryText(shown.RecentGames));
  m_KeyRates = shown.KeyRates;
  m_Confusions = shown.KeyConfusions;
  const bool kana = m_KanaInput.value_or(false);
  ShowHeatMap();

  // Skipped when the overview could not be read; the weakness is then scored from an empty list.
  const std::optional<std::vector<GameRecord>> games =
      overview ? m_Store.LastGames(kWeaknessGames, m_KanaInput) : std::nullopt;
  const WeaknessReport weakness = ScoreWeakness(games.value_or(std::vector<GameRecord>{}));
  lblWeak->setText(WeakKeysText(weakness, kana));
  lblWeak->setToolTip(WeaknessBaseText(weakness));
  lblWeak->setAccessibleDescription(WeaknessBaseText(weakness));
  lblConfusions->setText(ConfusionsLine(m_Confusions, kana));
  lblMostMissed->setText(MostMissedText(shown, kana));

  // Read before the games list is filled, because GameRowTexts needs the bests for its rows.
  const std::vector<BestGame> bests =
      overview ? m_Store.BestGames().value_or(std::vector<BestGame>{}) : std::vector<BestGame>{};
  // Reverse iterators list the games in the opposite order to the chart, which gets RecentGames as
  // it stands.
  FillList(
      lstGames, shown.RecentGames.rbegin(), shown.RecentGames.rend(),
      [&](const GameSummary& g) { return GameRowTexts(g, bests); }, 3);
  FillList(lstBests, bests.begin(), bests.end(), BestRowTexts, 2);
  lblNoBests->setVisible(bests.empty());
  lblNoBests->raise();

  m_Days = overview ? m_Store.DailyPlay().value_or(std::vector<DayPlay>{}) : std::vector<DayPlay>{};
  ShowDays();
  // Clearing needs a readable, writable store with games in it; export does without the writable
  // part. With 5 games in a read-only store, only export is enabled.
  cmdClear->setEnabled(overview.has_value() && shown.GameCount > 0 && !shown.ReadOnly);
  cmdExport->setEnabled(overview.has_value() && shown.GameCount > 0);
}

void frmRecords::SetDailyGoal(int minutes) {
  // A negative goal becomes 0, which means no goal.
  m_DailyGoal = std::max(minutes, 0);
  ShowDays();
}

void frmRecords::SetClock(std::function<std::time_t()> now) {
  // The clock must be callable, since ShowDays() calls it at once and an empty std::function
  // throws.
  m_Now = std::move(now);
  ShowDays();
}

void frmRecords::ShowDays() {
  // The clock is read once, so the streak and the calendar agree on the day even around midnight.
  const Day today = LocalDay(m_Now());
  const Habit habit = HabitOf(m_Days, today, m_DailyGoal);
  lblToday->setText(TodayText(habit, m_DailyGoal));
  lblStreak->setText(StreakText(habit, m_DailyGoal));
  const Calendar calendar = CalendarOf(m_Days, today, m_DailyGoal);
  lblCalendarSummary->setText(CalendarSummaryText(calendar, m_DailyGoal));
  picCalendar->SetCalendar(calendar, m_DailyGoal);
}

void frmRecords::ShowHeatMap() {
  // The pictures are drawn for the screen's pixel ratio, which keeps them sharp on dense displays.
  const qreal ratio = picKeyboard->devicePixelRatioF();
  if (optMeanTime->isChecked()) {
    const TimeScale scale = MeanTimeScale(m_KeyRates);
    picKeyboard->setPixmap(QPixmap::fromImage(MeanTimeKeyboardPicture(m_KeyRates, ratio)));
    picKeyboard->setAccessibleName(QStringLiteral("キーごとの平均時間"));
    picLegend->setPixmap(QPixmap::fromImage(MeanTimeLegend(kKeyboardWidth, ratio, scale)));
    picLegend->setAccessibleDescription(MeanTimeScaleText(scale));
  } else {
    const double top = MissRateScaleTop(m_KeyRates);
    picKeyboard->setPixmap(QPixmap::fromImage(MissRateKeyboardPicture(m_KeyRates, ratio)));
    picKeyboard->setAccessibleName(QStringLiteral("キーごとのミス率"));
    picLegend->setPixmap(QPixmap::fromImage(MissRateLegend(kKeyboardWidth, ratio, top)));
    picLegend->setAccessibleDescription(MissRateScaleText(top));
  }
  ShowDrillOffer();
}

void frmRecords::SetCourseOpener(CourseOpener opener) {
  m_OpenCourse = std::move(opener);
  cmdCourse->setEnabled(static_cast<bool>(m_OpenCourse));
}

void frmRecords::SetDrillStarter(DrillStarter starter) {
  m_Drill = std::move(starter);
  ShowDrillOffer();
}

// Without a starter the picture takes no focus, so typed keys do not reach it. Clicks still do,
// which is why picKeyboard_Click() tests m_Drill as well.
void frmRecords::ShowDrillOffer() {
  const bool drill = static_cast<bool>(m_Drill);
  lblDrillHint->setVisible(drill);
  picKeyboard->setFocusPolicy(drill ? Qt::StrongFocus : Qt::NoFocus);
  picKeyboard->setAccessibleDescription(
      drill ? QStringLiteral(
                  "キーを押すと、そのキーを練習できます。よく間違えるキーは下の一覧にあります")
            : QStringLiteral("よく間違えるキーは下の一覧にあります"));
}

bool frmRecords::eventFilter(QObject* watched, QEvent* event) {
  if (watched != picKeyboard) return QDialog::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::ToolTip: {
      auto* help = static_cast<QHelpEvent*>(event);
      const KeyCap* key = CharacterKeyAt(help->pos());
      // end() stands both for a point off the character keys and for a key without a recorded
      // rate; either way the tip is hidden.
      const auto rate =
          key == nullptr ? m_KeyRates.end()
                         : std::find_if(m_KeyRates.begin(), m_KeyRates.end(),
                                        [&](const KeyMissRate& r) { return r.Key == key->index; });
      if (rate == m_KeyRates.end()) {
        QToolTip::hideText();
      } else {
        QToolTip::showText(help->globalPos(),
                           KeyTipText(*rate, m_KanaInput.value_or(false), m_Confusions),
                           picKeyboard);
      }
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) break;
      if (const KeyCap* key = CharacterKeyAt(mouse->position().toPoint())) {
        picKeyboard_Click(key->index, mouse->globalPosition().toPoint());
        return true;
      }
      break;
    }
    case QEvent::KeyPress: {
      // The key typed stands for itself: the way to a drill without a mouse.
      const QString text = static_cast<QKeyEvent*>(event)->text();
      // Lets through one character from '!' (0x21) to '~' (0x7E), which also makes the cast to
      // char lossless. Tab (0x09), Enter (0x0D), Escape (0x1B) and space (0x20) go on to the
      // normal handling, so moving the focus and closing the window still work.
      if (text.size() != 1 || text[0].unicode() > 0x7E || text[0].unicode() <= 0x20) break;
      const KeyStroke stroke = StrokeOf(static_cast<char>(text[0].unicode()));
      if (stroke.key == nullptr) break;
      const KeyArea& a = stroke.key->area;
      // The menu opens at the middle of the key: Left 100 and Width 40 give x = 120, mapped to the
      // screen.
      picKeyboard_Click(stroke.key->index, picKeyboard->mapToGlobal(
                                               QPoint(a.Left + a.Width / 2, a.Top + a.Height / 2)));
      return true;
    }
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

void frmRecords::picKeyboard_Click(int16_t key, const QPoint& globalPos) {
  // The order matters: without a starter the menu is not even opened.
  if (!m_Drill || !m_KeyMenu(key, globalPos, this)) return;
  // The window goes first: the drill's game is played in the main window.
  const DrillStarter drill = m_Drill;
  // The starter was copied to a local, so it can still be called if closing leads to the window's
  // destruction. Use no members after this.
  accept();
  drill(key);
}

void frmRecords::cmdClear_Click() {
  if (!m_Confirm(QStringLiteral("すべての記録を消去します。よろしいですか？"), this)) return;
  if (!m_Store.Clear()) {
    // Returns without Reload(), which would rewrite lblError and lose the message.
    lblError->setText(QStringLiteral("記録を消去できません。\n%1")
                          .arg(QString::fromStdString(m_Store.LastError())));
    return;
  }
  // The window is refreshed before the signal, so receivers find it already showing the cleared
  // store.
  Reload();
  emit RecordsCleared();
}

void frmRecords::cmdExport_Click() {
  const std::optional<QString> folder = m_ChooseFolder(this);
  if (!folder || folder->isEmpty()) return;
  QStringList existing;
  for (const std::string& file : ExportFiles(folder->toStdString())) {
    std::error_code ec;
    // With ec, a failed check gives false instead of throwing.
    if (std::filesystem::exists(file, ec)) existing << QString::fromStdString(file);
  }
  // One question covers all the files found, and declining leaves before anything is written. With
  // none found, nothing is asked.
  if (!existing.isEmpty() &&
      !m_Confirm(
          QStringLiteral("次のファイルを置き換えます。よろしいですか？\n") + existing.join('\n'),
          this)) {
    return;
  }
  const ExportResult result = ExportRecords(m_Store, folder->toStdString());
  if (!result.Written) {
    m_Tell(QString::fromStdString(result.Error), true, this);
    return;
  }
  QStringList files;
  for (const std::string& file : ExportFiles(folder->toStdString())) {
    files << QString::fromStdString(file);
  }
  // arg() fills in the count before the paths are appended, so a "%1" within a folder name stays
  // as it is.
  m_Tell(QStringLiteral("%1 ゲームの記録を書き出しました。\n").arg(result.Games) + files.join('\n'),
         false, this);
}

}  // namespace orvanta
