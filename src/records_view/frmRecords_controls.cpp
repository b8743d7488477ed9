// The controls of the records window and their places, in logical pixels: the summary, the four
// pages and the row of buttons under them.
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include "keyboard/keyboard_layout.h"
#include "records_view/frmRecords.h"
#include "records_view/miss_rate_picture.h"
#include "records_view/play_calendar.h"
#include "records_view/progress_texts.h"
#include "records_view/records_chart.h"
#include "records_view/records_texts.h"
#include "resources/app_fonts.h"
#include "ui/accessible_tree.h"
#include "ui/controls.h"

namespace orvanta {
namespace {

// The window's width follows the keyboard's: the 630 pixel picture and a margin of 10 on both
// sides make 650. Controls are placed from these constants, so a change here moves them together.
constexpr int kMargin = 10;
constexpr int kWidth = kKeyboardWidth + 2 * kMargin;
constexpr int kChartHeight = 200;
constexpr int kLegendHeight = 22;
// BuildKeysPage fills this height down to its last pixel. Its rows above the list of most missed
// take 6 + 24 + 218 + 22 + 6 + 36 + 22 + 20 = 354, which leaves 86 for that list. A taller row
// there comes out of the list's share.
constexpr int kPageHeight = 440;  // the room of each page under the tabs
constexpr int kButtonWidth = 125;

// Cancelling the folder dialog yields an empty string, which is turned into nullopt, so a caller
// can't take a cancelled choice for a path.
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
  // The titles set the number of columns, so they must come before the widths: setting the width
  // of a column that doesn't exist yet has no effect.
  list->setHeaderLabels(titles);
  // The last column takes whatever width is left, so its entry in widths doesn't decide how wide
  // it ends up.
  list->header()->setStretchLastSection(true);
  for (size_t i = 0; i < widths.size(); ++i) list->setColumnWidth(static_cast<int>(i), widths[i]);
  return list;
}

// No is the default button, so pressing Enter or Escape without reading answers false. Just an
// explicit Yes returns true.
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
  // exec returns null when the menu is dismissed without a choice. That differs from drill, so the
  // result is then false. The section title above the action can't be chosen.
  return menu.exec(globalPos) == drill;
}

}  // namespace

// Lays the window out from top to bottom with a running y, then connects the signals, then loads
// the records. The message boxes, the key menu, the folder dialog and the clock are held in
// function members, so the code that uses them goes through those members rather than calling the
// dialogs directly. The store is kept by reference and must outlive the window.
frmRecords::frmRecords(RecordsStore& store, QWidget* parent, std::optional<bool> kanaInput)
    : QDialog(parent),
      m_Store(store),
      m_KanaInput(kanaInput),
      m_Confirm(AskYesNo),
      m_KeyMenu([kanaInput](int16_t key, const QPoint& at, QWidget* over) {
        // Without a known input mode the menu names keys as in Roman input.
        return ShowKeyMenu(key, kanaInput.value_or(false), at, over);
      }),
      m_ChooseFolder(ChooseExportFolder),
      m_Tell(TellInMessageBox),
      m_Now([] { return std::time(nullptr); }) {
  setObjectName(QStringLiteral("frmRecords"));
  setWindowTitle(QStringLiteral("記録"));
  // Set before anything is measured: the tab bar's size hint further down depends on the font.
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
  // The order of the table is the order of the tabs. Each page starts without a parent, gets its
  // controls from its build method, and is then handed to the tab widget, which becomes its owner.
  // The caption serves both as the tab's text and as the page's accessible name.
  for (const auto& p : pages) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromUtf8(p.name));
    page->setAccessibleName(QString::fromUtf8(p.caption));
    (this->*p.build)(page);
    tabRecords->addTab(page, QString::fromUtf8(p.caption));
  }
  // Measured after the tabs are added, because the hint depends on their captions. Adding the
  // bar's height to kPageHeight leaves the pages the height that their builders reckon with,
  // whatever the style or font makes of the tabs.
  const int tabBar = tabRecords->tabBar()->sizeHint().height();
  tabRecords->setGeometry(0, y, kWidth, tabBar + kPageHeight);
  y += tabBar + kPageHeight + 4;

  // Three lines: a reason, or a damaged file's new name, wraps at each folder of its path.
  lblError = Make<QLabel>(this, QStringLiteral("lblError"), QRect(kMargin, y, kKeyboardWidth, 48));
  lblError->setWordWrap(true);
  lblError->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblError->setStyleSheet(QStringLiteral("color: #b00000"));
  y += 48 + 4;
  // The bottom row: the course map and writing the records out on the left, clearing and
  // closing on the right.
  cmdCourse =
      Make<QPushButton>(this, QStringLiteral("cmdCourse"), QRect(kMargin, y, kButtonWidth, 30));
  cmdCourse->setText(QStringLiteral("練習コース..."));
  cmdCourse->setAccessibleName(QStringLiteral("練習コースの進み具合を見る"));
  // Starts disabled, as the constructor is given nothing that opens the course. The click handler
  // also checks m_OpenCourse, since calling an empty std::function would throw.
  cmdCourse->setEnabled(false);
  cmdExport = Make<QPushButton>(this, QStringLiteral("cmdExport"),
                                QRect(kMargin + kButtonWidth + 5, y, kButtonWidth, 30));
  cmdExport->setText(QStringLiteral("記録を書き出す..."));
  // The right-hand buttons are placed back from the window's edge. With a width of 650, this one
  // starts at 650 - 10 - 250 - 5 = 385 and ends at 510, and cmdClose follows at 515 after the same
  // gap of 5.
  cmdClear = Make<QPushButton>(this, QStringLiteral("cmdClear"),
                               QRect(kWidth - kMargin - 2 * kButtonWidth - 5, y, kButtonWidth, 30));
  cmdClear->setText(QStringLiteral("記録を消去..."));
  cmdClose = Make<QPushButton>(this, QStringLiteral("cmdClose"),
                               QRect(kWidth - kMargin - kButtonWidth, y, kButtonWidth, 30));
  cmdClose->setText(QStringLiteral("閉じる"));
  // The controls have absolute places and no layout to move them, so the window can't be resized.
  // The height is wherever y has arrived, plus the row of buttons and a margin.
  setFixedSize(kWidth, y + 30 + kMargin);

  // The two radio buttons share a parent and so exclude each other. Choosing either one toggles
  // optMeanTime, so this single connection covers both directions without drawing the map twice.
  connect(optMeanTime, &QRadioButton::toggled, this, [this] { ShowHeatMap(); });
  connect(cmdCourse, &QPushButton::clicked, this, [this] {
    if (m_OpenCourse) m_OpenCourse(this);
  });
  connect(cmdExport, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
  connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  // Comes last, once the controls to be filled exist and the signals are connected.
  Reload();
}

// Stacks the page's rows with a running y: the choice of measure, the keyboard, its legend, the
// weak keys, the confusions and the most missed. Texts that depend on the records are left empty
// here.
void frmRecords::BuildKeysPage(QWidget* page) {
  int y = 6;
  optMissRate = Make<QRadioButton>(page, QStringLiteral("optMissRate"), QRect(kMargin, y, 90, 22));
  optMissRate->setText(QStringLiteral("ミス率"));
  optMissRate->setChecked(true);
  optMeanTime =
      Make<QRadioButton>(page, QStringLiteral("optMeanTime"), QRect(kMargin + 90, y, 110, 22));
  optMeanTime->setText(QStringLiteral("平均時間"));
  lblMode = Make<QLabel>(page, QStringLiteral("lblMode"), QRect(kMargin + 210, y, 150, 22));
  // The label stays blank when no input mode was given.
  if (m_KanaInput) lblMode->setText(InputModeText(m_KanaInput) + QStringLiteral("のゲーム"));
  lblDrillHint = Make<QLabel>(page, QStringLiteral("lblDrillHint"),
                              QRect(kMargin + 360, y, kKeyboardWidth - 360, 22));
  lblDrillHint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblDrillHint->setText(QStringLiteral("キーをクリックすると練習できます"));
  // Hidden at first. Its place is fixed, so showing it later moves nothing else on the row.
  lblDrillHint->hide();
  y += 24;

  picKeyboard = Make<QLabel>(page, QStringLiteral("picKeyboard"),
                             QRect(kMargin, y, kKeyboardWidth, kKeyboardHeight));
  // A QLabel has no click signal, so the dialog watches the picture's events through its own event
  // filter.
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
  y += 20 + 2;

  auto* title =
      Make<QLabel>(page, QStringLiteral("lblMostMissedTitle"), QRect(kMargin, y, 300, 20));
  title->setText(MostMissedTitle(m_KanaInput));
  y += 20;
  // Five lines, down to the foot of the page.
  lblMostMissed = Make<QLabel>(page, QStringLiteral("lblMostMissed"),
                               QRect(kMargin + 12, y, kKeyboardWidth - 12, kPageHeight - y));
  lblMostMissed->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblMostMissed->setWordWrap(true);
}

// The chart occupies 6 to 206 and the list starts at 212, which leaves it 440 - 212 - 6 = 222
// pixels of height.
void frmRecords::BuildGamesPage(QWidget* page) {
  picChart = new RecordsChart(page);
  picChart->setObjectName(QStringLiteral("picChart"));
  picChart->setGeometry(kMargin, 6, kKeyboardWidth, kChartHeight);
  SetAccessibleRole(picChart, QAccessible::Chart);
  picChart->setAccessibleName(QStringLiteral("最近のゲームのグラフ"));

  const int top = 6 + kChartHeight + 6;
  // The ten widths pair by position with GameColumnTitles and with the cells of GameRowTexts, so a
  // new column has to be added in all three. They add up to 590 of the list's 630 pixels.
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
  // Lies over the upper part of lstBests. It is created after the list, and later siblings are
  // stacked on top, so it can be read there once shown.
  lblNoBests = Make<QLabel>(page, QStringLiteral("lblNoBests"),
                            QRect(kMargin + 20, 80, kKeyboardWidth - 40, 60));
  lblNoBests->setWordWrap(true);
  lblNoBests->setAlignment(Qt::AlignCenter);
  lblNoBests->setText(NoBestsText());
  lblNoBests->hide();
}

// Places are fixed down to the calendar, whose size comes from PlayCalendar::Needed. The summary
// hangs from the calendar's bottom edge, so it moves along if the calendar's height changes: at a
// height of 191 the bottom is 96 + 191 - 1 = 286 and the summary starts at 296.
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

}  // namespace orvanta
