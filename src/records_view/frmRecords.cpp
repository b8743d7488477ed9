#include "records_view/frmRecords.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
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
#include "resources/app_fonts.h"
#include "training/weakness.h"
#include "ui/accessible_tree.h"
#include "ui/controls.h"

namespace orvanta {
namespace {

constexpr int kMargin = 10;
constexpr int kWidth = kKeyboardWidth + 2 * kMargin;
constexpr int kChartHeight = 200;
constexpr int kLegendHeight = 22;
constexpr int kPageHeight = 440;  // the room of each page under the tabs
constexpr int kButtonWidth = 125;

std::optional<QString> ChooseExportFolder(QWidget* parent) {
  const QString folder = QFileDialog::getExistingDirectory(
      parent, QStringLiteral("記録を書き出すフォルダ"), QDir::homePath());
  if (folder.isEmpty()) return std::nullopt;
  return folder;
}

void TellInMessageBox(const QString& text, bool failed, QWidget* parent) {
  if (failed) {
    QMessageBox::warning(parent, QStringLiteral("記録"), text);
  } else {
    QMessageBox::information(parent, QStringLiteral("記録"), text);
  }
}

// A list of rows of texts under column titles, widths in logical pixels.
QTreeWidget* MakeList(QWidget* page, const QString& name, const QRect& geometry,
                      const QStringList& titles, const std::vector<int>& widths) {
  auto* list = Make<QTreeWidget>(page, name, geometry);
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setAlternatingRowColors(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setHeaderLabels(titles);
  list->header()->setStretchLastSection(true);
  for (size_t i = 0; i < widths.size(); ++i) list->setColumnWidth(static_cast<int>(i), widths[i]);
  return list;
}

// Fills the list with a row of texts for each item; the columns from firstNumber on, numbers,
// read from the right.
template <typename It, typename Texts>
void FillList(QTreeWidget* list, It first, It last, Texts texts, int firstNumber) {
  list->clear();
  QList<QTreeWidgetItem*> items;
  for (It it = first; it != last; ++it) {
    auto* item = new QTreeWidgetItem(texts(*it));
    for (int c = firstNumber; c < item->columnCount(); ++c) {
      item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    items << item;
  }
  list->addTopLevelItems(items);
}

bool AskYesNo(const QString& text, QWidget* parent) {
  return QMessageBox::question(parent, QStringLiteral("記録"), text,
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

bool ShowKeyMenu(int16_t key, bool kanaInput, const QPoint& globalPos, QWidget* parent) {
  QMenu menu(parent);
  menu.setObjectName(QStringLiteral("mnuKey"));
  menu.addSection(KeyName(key, kanaInput));
  const QAction* drill = menu.addAction(QStringLiteral("このキーを練習する"));
  return menu.exec(globalPos) == drill;
}

// The key of the keyboard picture at a point of it that types characters; none elsewhere.
const KeyCap* CharacterKeyAt(const QPoint& point) {
  for (const KeyCap& key : KeyboardLayout()) {
    const QRect area(key.area.Left, key.area.Top, key.area.Width, key.area.Height);
    if (key.kind == KeyKind::Character && area.contains(point)) return &key;
  }
  return nullptr;
}

}  // namespace

frmRecords::frmRecords(RecordsStore& store, QWidget* parent, std::optional<bool> kanaInput)
    : QDialog(parent),
      m_Store(store),
      m_KanaInput(kanaInput),
      m_Confirm(AskYesNo),
      m_KeyMenu([kanaInput](int16_t key, const QPoint& at, QWidget* over) {
        return ShowKeyMenu(key, kanaInput.value_or(false), at, over);
      }),
      m_ChooseFolder(ChooseExportFolder),
      m_Tell(TellInMessageBox),
      m_Now([] { return std::time(nullptr); }) {
  setObjectName(QStringLiteral("frmRecords"));
  setWindowTitle(QStringLiteral("記録"));
  setFont(MakeFont(kFontPGothic, 10));

  int y = kMargin;
  lblSummary =
      Make<QLabel>(this, QStringLiteral("lblSummary"), QRect(kMargin, y, kKeyboardWidth, 22));
  y += 26;

  // The pages run the window's width, without a frame of their own: the keyboard fills them.
  tabRecords = new QTabWidget(this);
  tabRecords->setObjectName(QStringLiteral("tabRecords"));
  tabRecords->setDocumentMode(true);
  tabRecords->setAccessibleName(QStringLiteral("記録の項目"));
  const struct {
    const char* name;
    const char* caption;
    void (frmRecords::*build)(QWidget*);
  } pages[] = {{"pageKeys", "キー", &frmRecords::BuildKeysPage},
               {"pageGames", "ゲーム", &frmRecords::BuildGamesPage},
               {"pageBests", "自己ベスト", &frmRecords::BuildBestsPage},
               {"pageDays", "毎日の練習", &frmRecords::BuildDaysPage}};
  for (const auto& p : pages) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromUtf8(p.name));
    page->setAccessibleName(QString::fromUtf8(p.caption));
    (this->*p.build)(page);
    tabRecords->addTab(page, QString::fromUtf8(p.caption));
  }
  const int tabBar = tabRecords->tabBar()->sizeHint().height();
  tabRecords->setGeometry(0, y, kWidth, tabBar + kPageHeight);
  y += tabBar + kPageHeight + 4;

  // Three lines: a reason, or a damaged file's new name, wraps at each folder of its path.
  lblError = Make<QLabel>(this, QStringLiteral("lblError"), QRect(kMargin, y, kKeyboardWidth, 48));
  lblError->setWordWrap(true);
  lblError->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblError->setStyleSheet(QStringLiteral("color: #b00000"));
  y += 48 + 4;
  cmdExport =
      Make<QPushButton>(this, QStringLiteral("cmdExport"), QRect(kMargin, y, kButtonWidth, 30));
  cmdExport->setText(QStringLiteral("記録を書き出す..."));
  cmdClear = Make<QPushButton>(this, QStringLiteral("cmdClear"),
                               QRect(kWidth - kMargin - 2 * kButtonWidth - 5, y, kButtonWidth, 30));
  cmdClear->setText(QStringLiteral("記録を消去..."));
  cmdClose = Make<QPushButton>(this, QStringLiteral("cmdClose"),
                               QRect(kWidth - kMargin - kButtonWidth, y, kButtonWidth, 30));
  cmdClose->setText(QStringLiteral("閉じる"));
  setFixedSize(kWidth, y + 30 + kMargin);

  connect(optMeanTime, &QRadioButton::toggled, this, [this] { ShowHeatMap(); });
  connect(cmdExport, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
  connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  Reload();
}

void frmRecords::BuildKeysPage(QWidget* page) {
  int y = 6;
  optMissRate = Make<QRadioButton>(page, QStringLiteral("optMissRate"), QRect(kMargin, y, 90, 22));
  optMissRate->setText(QStringLiteral("ミス率"));
  optMissRate->setChecked(true);
  optMeanTime =
      Make<QRadioButton>(page, QStringLiteral("optMeanTime"), QRect(kMargin + 90, y, 110, 22));
  optMeanTime->setText(QStringLiteral("平均時間"));
  lblMode = Make<QLabel>(page, QStringLiteral("lblMode"), QRect(kMargin + 210, y, 150, 22));
  if (m_KanaInput) lblMode->setText(InputModeText(m_KanaInput) + QStringLiteral("のゲーム"));
  lblDrillHint = Make<QLabel>(page, QStringLiteral("lblDrillHint"),
                              QRect(kMargin + 360, y, kKeyboardWidth - 360, 22));
  lblDrillHint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblDrillHint->setText(QStringLiteral("キーをクリックすると練習できます"));
  lblDrillHint->hide();
  y += 24;

  picKeyboard = Make<QLabel>(page, QStringLiteral("picKeyboard"),
                             QRect(kMargin, y, kKeyboardWidth, kKeyboardHeight));
  picKeyboard->installEventFilter(this);
  y += kKeyboardHeight;
  picLegend = Make<QLabel>(page, QStringLiteral("picLegend"),
                           QRect(kMargin, y, kKeyboardWidth, kLegendHeight));
  picLegend->setAccessibleName(QStringLiteral("色の見方"));
  y += kLegendHeight + 6;

  // Two lines: three keys and three kana, each with why; then the wrong keys typed.
  lblWeak = Make<QLabel>(page, QStringLiteral("lblWeak"), QRect(kMargin, y, kKeyboardWidth, 36));
  lblWeak->setWordWrap(true);
  lblWeak->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  y += 36;
  lblConfusions =
      Make<QLabel>(page, QStringLiteral("lblConfusions"), QRect(kMargin, y, kKeyboardWidth, 20));
  y += 20 + 6;

  auto* title =
      Make<QLabel>(page, QStringLiteral("lblMostMissedTitle"), QRect(kMargin, y, 300, 20));
  title->setText(MostMissedTitle(m_KanaInput));
  lblMostMissed = Make<QLabel>(page, QStringLiteral("lblMostMissed"),
                               QRect(kMargin + 12, y + 22, kKeyboardWidth - 12, 100));
  lblMostMissed->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblMostMissed->setWordWrap(true);
}

void frmRecords::BuildGamesPage(QWidget* page) {
  picChart = new RecordsChart(page);
  picChart->setObjectName(QStringLiteral("picChart"));
  picChart->setGeometry(kMargin, 6, kKeyboardWidth, kChartHeight);
  SetAccessibleRole(picChart, QAccessible::Chart);
  picChart->setAccessibleName(QStringLiteral("最近のゲームのグラフ"));

  const int top = 6 + kChartHeight + 6;
  lstGames = MakeList(page, QStringLiteral("lstGames"),
                      QRect(kMargin, top, kKeyboardWidth, kPageHeight - top - 6),
                      GameColumnTitles(), {126, 78, 62, 34, 42, 38, 48, 44, 58, 60});
  lstGames->setAccessibleName(QStringLiteral("最近のゲーム（新しい順）"));
}

void frmRecords::BuildBestsPage(QWidget* page) {
  auto* title =
      Make<QLabel>(page, QStringLiteral("lblBestsTitle"), QRect(kMargin, 8, kKeyboardWidth, 20));
  title->setText(
      QStringLiteral("レベルと入力方式ごとに、最後まで遊んだゲームで 打/秒 がいちばん速いゲーム"));
  lstBests = MakeList(page, QStringLiteral("lstBests"),
                      QRect(kMargin, 32, kKeyboardWidth, kPageHeight - 32 - 6), BestColumnTitles(),
                      {150, 130, 110, 90, 110});
  lstBests->setAccessibleName(QStringLiteral("自己ベスト"));
  lblNoBests = Make<QLabel>(page, QStringLiteral("lblNoBests"),
                            QRect(kMargin + 20, 80, kKeyboardWidth - 40, 60));
  lblNoBests->setWordWrap(true);
  lblNoBests->setAlignment(Qt::AlignCenter);
  lblNoBests->setText(NoBestsText());
  lblNoBests->hide();
}

void frmRecords::BuildDaysPage(QWidget* page) {
  lblToday = Make<QLabel>(page, QStringLiteral("lblToday"), QRect(kMargin, 10, kKeyboardWidth, 24));
  lblToday->setFont(MakeFont(kFontPGothic, 12, true));
  lblStreak =
      Make<QLabel>(page, QStringLiteral("lblStreak"), QRect(kMargin, 38, kKeyboardWidth, 22));
  auto* title = Make<QLabel>(page, QStringLiteral("lblCalendarTitle"),
                             QRect(kMargin, 72, kKeyboardWidth, 20));
  title->setText(QStringLiteral("過去%1週間の練習（1日の練習時間）").arg(kCalendarWeeks));
  picCalendar = new PlayCalendar(page);
  picCalendar->setObjectName(QStringLiteral("picCalendar"));
  picCalendar->setGeometry(QRect(QPoint(kMargin, 96), PlayCalendar::Needed()));
  lblCalendarSummary =
      Make<QLabel>(page, QStringLiteral("lblCalendarSummary"),
                   QRect(kMargin, picCalendar->geometry().bottom() + 10, kKeyboardWidth, 20));
}

void frmRecords::Reload() {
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

  const std::optional<std::vector<GameRecord>> games =
      overview ? m_Store.LastGames(kWeaknessGames, m_KanaInput) : std::nullopt;
  const WeaknessReport weakness = ScoreWeakness(games.value_or(std::vector<GameRecord>{}));
  lblWeak->setText(WeakKeysText(weakness, kana));
  lblWeak->setToolTip(WeaknessBaseText(weakness));
  lblWeak->setAccessibleDescription(WeaknessBaseText(weakness));
  lblConfusions->setText(ConfusionsLine(m_Confusions, kana));
  lblMostMissed->setText(MostMissedText(shown, kana));

  const std::vector<BestGame> bests =
      overview ? m_Store.BestGames().value_or(std::vector<BestGame>{}) : std::vector<BestGame>{};
  FillList(
      lstGames, shown.RecentGames.rbegin(), shown.RecentGames.rend(),
      [&](const GameSummary& g) { return GameRowTexts(g, bests); }, 3);
  FillList(lstBests, bests.begin(), bests.end(), BestRowTexts, 2);
  lblNoBests->setVisible(bests.empty());
  lblNoBests->raise();

  m_Days = overview ? m_Store.DailyPlay().value_or(std::vector<DayPlay>{}) : std::vector<DayPlay>{};
  ShowDays();
  cmdClear->setEnabled(overview.has_value() && shown.GameCount > 0 && !shown.ReadOnly);
  cmdExport->setEnabled(overview.has_value() && shown.GameCount > 0);
}

void frmRecords::SetDailyGoal(int minutes) {
  m_DailyGoal = std::max(minutes, 0);
  ShowDays();
}

void frmRecords::SetClock(std::function<std::time_t()> now) {
  m_Now = std::move(now);
  ShowDays();
}

void frmRecords::ShowDays() {
  const Day today = LocalDay(m_Now());
  const Habit habit = HabitOf(m_Days, today, m_DailyGoal);
  lblToday->setText(TodayText(habit, m_DailyGoal));
  lblStreak->setText(StreakText(habit, m_DailyGoal));
  const Calendar calendar = CalendarOf(m_Days, today, m_DailyGoal);
  lblCalendarSummary->setText(CalendarSummaryText(calendar, m_DailyGoal));
  picCalendar->SetCalendar(calendar, m_DailyGoal);
}

void frmRecords::ShowHeatMap() {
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

void frmRecords::SetDrillStarter(DrillStarter starter) {
  m_Drill = std::move(starter);
  ShowDrillOffer();
}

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
      if (text.size() != 1 || text[0].unicode() > 0x7E || text[0].unicode() <= 0x20) break;
      const KeyStroke stroke = StrokeOf(static_cast<char>(text[0].unicode()));
      if (stroke.key == nullptr) break;
      const KeyArea& a = stroke.key->area;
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
  if (!m_Drill || !m_KeyMenu(key, globalPos, this)) return;
  // The window goes first: the drill's game is played in the main window.
  const DrillStarter drill = m_Drill;
  accept();
  drill(key);
}

void frmRecords::cmdClear_Click() {
  if (!m_Confirm(QStringLiteral("すべての記録を消去します。よろしいですか？"), this)) return;
  if (!m_Store.Clear()) {
    lblError->setText(QStringLiteral("記録を消去できません。\n%1")
                          .arg(QString::fromStdString(m_Store.LastError())));
    return;
  }
  Reload();
  emit RecordsCleared();
}

void frmRecords::cmdExport_Click() {
  const std::optional<QString> folder = m_ChooseFolder(this);
  if (!folder || folder->isEmpty()) return;
  QStringList existing;
  for (const std::string& file : ExportFiles(folder->toStdString())) {
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) existing << QString::fromStdString(file);
  }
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
  m_Tell(QStringLiteral("%1 ゲームの記録を書き出しました。\n").arg(result.Games) + files.join('\n'),
         false, this);
}

}  // namespace orvanta
