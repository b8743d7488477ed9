#include "records_view/frmRecords.h"

#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>

#include "keyboard/key_rect.h"
#include "records_view/miss_rate_picture.h"
#include "records_view/record_rates.h"
#include "records_view/records_chart.h"
#include "records_view/records_texts.h"
#include "resources/app_fonts.h"
#include "ui/accessible_tree.h"
#include "ui/controls.h"

namespace orvanta {
namespace {

constexpr int kMargin = 10;
constexpr int kWidth = kKeyboardWidth + 2 * kMargin;
constexpr int kChartHeight = 200;
constexpr int kLegendHeight = 22;

bool AskYesNo(const QString& text, QWidget* parent) {
  return QMessageBox::question(parent, QStringLiteral("記録"), text,
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace

frmRecords::frmRecords(RecordsStore& store, QWidget* parent)
    : QDialog(parent), m_Store(store), m_Confirm(AskYesNo) {
  setObjectName(QStringLiteral("frmRecords"));
  setWindowTitle(QStringLiteral("記録"));
  setFont(MakeFont(kFontPGothic, 10));

  int y = kMargin;
  lblSummary =
      Make<QLabel>(this, QStringLiteral("lblSummary"), QRect(kMargin, y, kKeyboardWidth, 22));
  y += 26;
  picChart = new RecordsChart(this);
  picChart->setObjectName(QStringLiteral("picChart"));
  picChart->setGeometry(kMargin, y, kKeyboardWidth, kChartHeight);
  SetAccessibleRole(picChart, QAccessible::Chart);
  picChart->setAccessibleName(QStringLiteral("最近のゲームのグラフ"));
  y += kChartHeight + 8;
  picKeyboard = Make<QLabel>(this, QStringLiteral("picKeyboard"),
                             QRect(kMargin, y, kKeyboardWidth, kKeyboardHeight));
  y += kKeyboardHeight;
  picLegend = Make<QLabel>(this, QStringLiteral("picLegend"),
                           QRect(kMargin, y, kKeyboardWidth, kLegendHeight));
  picKeyboard->setAccessibleName(QStringLiteral("キーごとのミス率"));
  picKeyboard->setAccessibleDescription(QStringLiteral("よく間違えるキーは下の一覧にあります"));
  picLegend->setAccessibleName(QStringLiteral("ミス率の色の見方"));
  y += kLegendHeight + 8;

  auto* title =
      Make<QLabel>(this, QStringLiteral("lblMostMissedTitle"), QRect(kMargin, y, 300, 20));
  title->setText(QStringLiteral("よく間違えるキー (直近%1ゲーム)").arg(kKeyRateGames));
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

  connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  Reload();
}

void frmRecords::Reload() {
  const std::optional<RecordsOverview> overview = m_Store.Overview();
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
  picKeyboard->setPixmap(QPixmap::fromImage(
      MissRateKeyboardPicture(shown.KeyRates, picKeyboard->devicePixelRatioF())));
  const double top = MissRateScaleTop(shown.KeyRates);
  picLegend->setPixmap(
      QPixmap::fromImage(MissRateLegend(kKeyboardWidth, picLegend->devicePixelRatioF(), top)));
  picLegend->setAccessibleDescription(MissRateScaleText(top));
  lblMostMissed->setText(MostMissedText(shown));
  cmdClear->setEnabled(overview.has_value() && shown.GameCount > 0 && !shown.ReadOnly);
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

}  // namespace orvanta
