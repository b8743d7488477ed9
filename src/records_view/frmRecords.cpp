/*
 * Shows stored typing records in a fixed-size dialog: a summary, a chart of recent games, a
 * keyboard picture coloured per key, a legend and lists of weak or often missed keys. Reload reads
 * the store and fills every part, keeping the per-key rates in m_KeyRates so that ShowHeatMap can
 * switch between miss rate and mean time without another read. Mouse, tooltip and key events of
 * the picture pass through eventFilter, and a chosen key goes on to picKeyboard_Click, which may
 * close the dialog and start a drill. That path stays shut until SetDrillStarter has supplied a
 * callback.
 */
#include "records_view/frmRecords.h"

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
#include <QToolTip>
#include <algorithm>

#include "keyboard/key_rect.h"
#include "keyboard/keyboard_layout.h"
#include "records_view/miss_rate_picture.h"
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

// Blocks until the box is answered and returns true for Yes alone. No is the default button, so
// pressing Enter at once does not confirm.
bool AskYesNo(const QString& text, QWidget* parent) {
  return QMessageBox::question(parent, QStringLiteral("記録"), text,
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

// Blocks while the menu is open. exec() returns null when the menu is dismissed, which never
// equals the added action, so dismissal counts as no. The section title carries the key's name and
// cannot be chosen.
bool ShowKeyMenu(int16_t key, const QPoint& globalPos, QWidget* parent) {
  QMenu menu(parent);
  menu.setObjectName(QStringLiteral("mnuKey"));
  menu.addSection(KeyName(key));
  const QAction* drill = menu.addAction(QStringLiteral("このキーを練習する"));
  return menu.exec(globalPos) == drill;
}

// The key of the keyboard picture at a point of it that types characters; none elsewhere.
const KeyCap* CharacterKeyAt(const QPoint& point) {
  for (const KeyCap& key : KeyboardLayout()) {
    // QRect::contains leaves out the pixel at Left + Width: a key at 40 with width 30 covers 40 to
    // 69, so a neighbour starting at 70 does not claim the same point.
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
      m_KeyMenu(ShowKeyMenu) {
  setObjectName(QStringLiteral("frmRecords"));
  setWindowTitle(QStringLiteral("記録"));
  setFont(MakeFont(kFontPGothic, 10));

  // y runs down the window as the top of the next row, so changing one height moves everything
  // below it. It starts at 10 for the summary, then 36 for the chart, 242 for the radio buttons
  // and 266 for the keyboard.
  int y = kMargin;
  lblSummary =
      Make<QLabel>(this, QStringLiteral("lblSummary"), QRect(kMargin, y, kKeyboardWidth, 22));
  y += 26;
  picChart = new RecordsChart(this);
  picChart->setObjectName(QStringLiteral("picChart"));
  picChart->setGeometry(kMargin, y, kKeyboardWidth, kChartHeight);
  SetAccessibleRole(picChart, QAccessible::Chart);
  picChart->setAccessibleName(QStringLiteral("最近のゲームのグラフ"));
  y += kChartHeight + 6;

  optMissRate = Make<QRadioButton>(this, QStringLiteral("optMissRate"), QRect(kMargin, y, 90, 22));
  optMissRate->setText(QStringLiteral("ミス率"));
  optMissRate->setChecked(true);
  optMeanTime =
      Make<QRadioButton>(this, QStringLiteral("optMeanTime"), QRect(kMargin + 90, y, 110, 22));
  optMeanTime->setText(QStringLiteral("平均時間"));
  lblMode = Make<QLabel>(this, QStringLiteral("lblMode"), QRect(kMargin + 210, y, 150, 22));
  if (kanaInput) lblMode->setText(InputModeText(kanaInput) + QStringLiteral("のゲーム"));
  lblDrillHint = Make<QLabel>(this, QStringLiteral("lblDrillHint"),
                              QRect(kMargin + 360, y, kKeyboardWidth - 360, 22));
  lblDrillHint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblDrillHint->setText(QStringLiteral("キーをクリックすると練習できます"));
  lblDrillHint->hide();
  y += 24;

  picKeyboard = Make<QLabel>(this, QStringLiteral("picKeyboard"),
                             QRect(kMargin, y, kKeyboardWidth, kKeyboardHeight));
  // A QLabel has no click signal, so its events are caught in eventFilter instead.
  picKeyboard->installEventFilter(this);
  y += kKeyboardHeight;
  picLegend = Make<QLabel>(this, QStringLiteral("picLegend"),
                           QRect(kMargin, y, kKeyboardWidth, kLegendHeight));
  picLegend->setAccessibleName(QStringLiteral("色の見方"));
  y += kLegendHeight + 6;

  // Two lines: three keys and three kana, each with why.
  lblWeak = Make<QLabel>(this, QStringLiteral("lblWeak"), QRect(kMargin, y, kKeyboardWidth, 36));
  lblWeak->setWordWrap(true);
  lblWeak->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  y += 36 + 6;

  auto* title =
      Make<QLabel>(this, QStringLiteral("lblMostMissedTitle"), QRect(kMargin, y, 300, 20));
  title->setText(MostMissedTitle(kanaInput));
  lblMostMissed =
      Make<QLabel>(this, QStringLiteral("lblMostMissed"), QRect(kMargin + 12, y + 22, 300, 100));
  lblMostMissed->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Four lines: a reason, or a damaged file's new name, wraps at each folder of its path.
  lblError =
      Make<QLabel>(this, QStringLiteral("lblError"), QRect(330, y, kWidth - 330 - kMargin, 88));
  lblError->setWordWrap(true);
  lblError->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblError->setStyleSheet(QStringLiteral("color: #b00000"));
  cmdClear = Make<QPushButton>(this, QStringLiteral("cmdClear"),
                               QRect(kWidth - kMargin - 240, y + 92, 115, 30));
  cmdClear->setText(QStringLiteral("記録を消去..."));
  cmdClose = Make<QPushButton>(this, QStringLiteral("cmdClose"),
                               QRect(kWidth - kMargin - 115, y + 92, 115, 30));
  cmdClose->setText(QStringLiteral("閉じる"));
  setFixedSize(kWidth, y + 92 + 30 + kMargin);

  // The radio buttons exclude each other, so each switch in either direction toggles this one
  // exactly once. Connecting both would draw the pictures twice.
  connect(optMeanTime, &QRadioButton::toggled, this, [this] { ShowHeatMap(); });
  connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  // Must come last: it writes to the widgets created above and reads which radio button is
  // checked.
  Reload();
}

// Refreshes everything from the store. If the overview cannot be read, an empty one is shown in
// its place, the error is noted and clearing is disabled. Notes are collected and joined, so an
// empty list also wipes an older message, such as one from a failed clear.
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
  // Has to be set before ShowHeatMap, which draws from this member and not from the overview.
  m_KeyRates = shown.KeyRates;
  ShowHeatMap();

  // Games are not asked for once the overview has failed; both that case and a failed read here
  // score an empty list.
  const std::optional<std::vector<GameRecord>> games =
      overview ? m_Store.LastGames(kWeaknessGames, m_KanaInput) : std::nullopt;
  const WeaknessReport weakness = ScoreWeakness(games.value_or(std::vector<GameRecord>{}));
  lblWeak->setText(WeakKeysText(weakness));
  lblWeak->setToolTip(WeaknessBaseText(weakness));
  lblWeak->setAccessibleDescription(WeaknessBaseText(weakness));
  lblMostMissed->setText(MostMissedText(shown));
  cmdClear->setEnabled(overview.has_value() && shown.GameCount > 0 && !shown.ReadOnly);
}

// Draws keyboard and legend from the same m_KeyRates, so the colours match the scale beside them.
// Both branches set the same pictures and accessible texts, so nothing is left over from the other
// mode. The device pixel ratio is handed to the drawing code for high-density screens.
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

// An empty starter withdraws the offer again, since ShowDrillOffer tests whether the callback is
// set.
void frmRecords::SetDrillStarter(DrillStarter starter) {
  m_Drill = std::move(starter);
  ShowDrillOffer();
}

void frmRecords::ShowDrillOffer() {
  const bool drill = static_cast<bool>(m_Drill);
  lblDrillHint->setVisible(drill);
  // Key presses reach the picture only while it has focus, so without a drill it is also left out
  // of the Tab order.
  picKeyboard->setFocusPolicy(drill ? Qt::StrongFocus : Qt::NoFocus);
  picKeyboard->setAccessibleDescription(
      drill ? QStringLiteral(
                  "キーを押すと、そのキーを練習できます。よく間違えるキーは下の一覧にあります")
            : QStringLiteral("よく間違えるキーは下の一覧にあります"));
}

// Returning true ends an event here; each break hands it to the base class, so unused clicks and
// keys keep their normal handling.
bool frmRecords::eventFilter(QObject* watched, QEvent* event) {
  if (watched != picKeyboard) return QDialog::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::ToolTip: {
      auto* help = static_cast<QHelpEvent*>(event);
      const KeyCap* key = CharacterKeyAt(help->pos());
      // end() stands for both "no character key here" and "no rate for this key"; either way an
      // open tooltip is hidden.
      const auto rate =
          key == nullptr ? m_KeyRates.end()
                         : std::find_if(m_KeyRates.begin(), m_KeyRates.end(),
                                        [&](const KeyMissRate& r) { return r.Key == key->index; });
      if (rate == m_KeyRates.end()) {
        QToolTip::hideText();
      } else {
        QToolTip::showText(help->globalPos(), KeyTipText(*rate), picKeyboard);
      }
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) break;
      // The key under the pointer at release counts, not the one where the button went down.
      if (const KeyCap* key = CharacterKeyAt(mouse->position().toPoint())) {
        picKeyboard_Click(key->index, mouse->globalPosition().toPoint());
        return true;
      }
      break;
    }
    case QEvent::KeyPress: {
      // The key typed stands for itself: the way to a drill without a mouse.
      const QString text = static_cast<QKeyEvent*>(event)->text();
      // The length test comes first because arrow keys and the like give an empty text, where
      // text[0] would be out of range. Only 0x21 to 0x7E go on: "a" (0x61) does, while Esc (0x1B),
      // Enter and space are passed along, so Esc can still close the dialog.
      if (text.size() != 1 || text[0].unicode() > 0x7E || text[0].unicode() <= 0x20) break;
      const KeyStroke stroke = StrokeOf(static_cast<char>(text[0].unicode()));
      if (stroke.key == nullptr) break;
      const KeyArea& a = stroke.key->area;
      // There is no pointer position for a typed key, so the menu opens at the key's centre: Left
      // 40 and Width 30 give x = 55, then mapped to the screen.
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
  // The starter is tested first, so no menu appears when there is no drill to offer.
  if (!m_Drill || !m_KeyMenu(key, globalPos, this)) return;
  // The window goes first: the drill's game is played in the main window.
  const DrillStarter drill = m_Drill;
  accept();
  drill(key);
}

// Clear() is given no input mode, unlike the reads in Reload, hence a question that speaks of all
// records. On failure the figures stay as they were and no signal is sent.
void frmRecords::cmdClear_Click() {
  if (!m_Confirm(QStringLiteral("すべての記録を消去します。よろしいですか？"), this)) return;
  if (!m_Store.Clear()) {
    lblError->setText(QStringLiteral("記録を消去できません。\n%1")
                          .arg(QString::fromStdString(m_Store.LastError())));
    return;
  }
  // Reload runs before the signal, so receivers find the dialog already showing the cleared state.
  Reload();
  emit RecordsCleared();
}

}  // namespace orvanta
