/*
 * Builds the Japanese texts that present the records, from the overview, the recent games, the key
 * rates and the weakness report. Small formatters for speed, percentage and key name are shared by
 * the longer texts, so a figure looks the same wherever it appears. The functions keep no state
 * and touch no widgets; each covers its empty case with a text of its own or an empty string.
 */
#include "records_view/records_texts.h"

#include <QStringList>
#include <algorithm>

#include "records/set_aside.h"
#include "records_view/miss_rate_picture.h"
#include "records_view/record_rates.h"
#include "training/weakness.h"

namespace orvanta {

QString KpmText(double kpm) { return QString::number(kpm, 'f', 1); }

// Takes a share, not a percentage: 0.123 becomes "12.3%".
QString PercentText(double rate) { return QString::number(rate * 100.0, 'f', 1) + "%"; }

SummaryParts SummaryTexts(const RecordsOverview& o) {
  return {QStringLiteral("ゲーム数：%1").arg(o.GameCount),
          QStringLiteral("最高：%1 キー/分").arg(KpmText(o.BestKeysPerMinute)),
          QStringLiteral("平均：%1 キー/分").arg(KpmText(o.AverageKeysPerMinute))};
}

QString SummaryText(const RecordsOverview& o) {
  const SummaryParts parts = SummaryTexts(o);
  return parts.games + QStringLiteral("　") + parts.best + QStringLiteral("　") + parts.average;
}

QString ChartSummaryText(const std::vector<GameSummary>& games) {
  // Must come first: below, the sum is divided by the number of games and the last game is read.
  if (games.empty()) return QStringLiteral("グラフ: 記録されたゲームはまだありません");
  double sum = 0;
  double best = 0;
  for (const GameSummary& game : games) {
    // Each game counts the same in the average speed, whereas the miss rate from GamesMissRate is
    // weighted by keystrokes.
    sum += game.KeysPerMinute;
    best = std::max(best, game.KeysPerMinute);
  }
  // Expects the games oldest first, as the chart does, since the last one is shown as the previous
  // game. The four formatted values go in with one arg call, so the percent sign inside one of
  // them is not mistaken for a place marker.
  return QStringLiteral(
             "最近%1ゲーム: 平均 %2 キー/分、最高 %3 キー/分、前回 %4 キー/分、ミス率 %5")
      .arg(games.size())
      .arg(KpmText(sum / static_cast<double>(games.size())), KpmText(best),
           KpmText(games.back().KeysPerMinute), PercentText(GamesMissRate(games)));
}

QString CannotReadText() { return QStringLiteral("記録を読めません。"); }

QString ReadOnlyText() {
  return QStringLiteral("記録ファイルに書き込めないため、新しいゲームは記録されません。");
}

QString SetAsideNotice(const std::string& asideName) {
  // Turns the Windows line ends of the shared text into the plain line breaks used in Qt texts.
  return QString::fromStdString(SetAsideText(asideName)).replace(QStringLiteral("\r\n"), "\n");
}

QString MostMissedText(const RecordsOverview& o) {
  const std::vector<KeyMissRate> keys = KeysByMissRate(o.KeyRates, kMostMissedKeys);
  if (keys.empty()) return QStringLiteral("ミスしたキーはありません");
  QStringList lines;
  int rank = 1;
  for (const KeyMissRate& key : keys) {
    QString line = QStringLiteral("%1. %2　%3（%4/%5回）")
                       .arg(rank++)
                       .arg(KeyName(key.Key), PercentText(key.Rate()))
                       .arg(key.Missed)
                       .arg(key.Expected);
    // A mean of too few timed keystrokes is left out, and the line then ends after the counts.
    if (key.Timed >= kTimedPresses) line += QStringLiteral("　") + SecondsText(key.MeanMs());
    lines << line;
  }
  return lines.join('\n');
}

// No mode means the games of both, for which the text is empty; callers add their own brackets or
// particle only when a mode is given.
QString InputModeText(std::optional<bool> kanaInput) {
  if (!kanaInput) return {};
  return *kanaInput ? QStringLiteral("かな入力") : QStringLiteral("ローマ字入力");
}

QString MostMissedTitle(std::optional<bool> kanaInput) {
  // The particle belongs to the mode, so without one the marker %1 vanishes and the title goes
  // straight on to the number of games.
  const QString mode = kanaInput ? InputModeText(kanaInput) + QStringLiteral("の") : QString();
  return QStringLiteral("ミス率の高いキー (%1直近%2ゲーム)").arg(mode).arg(kKeyRateGames);
}

// The same keys in the same order as MostMissedText, on one line and without counts or times.
QString MostMissedLine(const RecordsOverview& o) {
  const std::vector<KeyMissRate> keys = KeysByMissRate(o.KeyRates, kMostMissedKeys);
  if (keys.empty()) return QStringLiteral("なし");
  QStringList names;
  for (const KeyMissRate& key : keys) names << KeyName(key.Key) + " " + PercentText(key.Rate());
  return names.join(QStringLiteral("、"));
}

// Applies no minimum of keystrokes to the rate, so the counts in brackets show how much it rests
// on.
QString KeyTipText(const KeyMissRate& rate) {
  QString text = QStringLiteral("%1: ミス率 %2（%3/%4回）")
                     .arg(KeyName(rate.Key), PercentText(rate.Rate()))
                     .arg(rate.Missed)
                     .arg(rate.Expected);
  if (rate.Timed >= kTimedPresses)
    return text + QStringLiteral("、平均 ") + SecondsText(rate.MeanMs());
  return text + QStringLiteral("、平均時間は記録が少ない");
}

namespace {

// Why an item is weak: its misses, its slowness or both, each when it counts for at least
// half of what makes an item weak.
QString Why(const Weakness& w) {
  QStringList parts;
  if (w.MissPart >= kWeakScore / 2) parts << QStringLiteral("ミス ") + PercentText(w.MissRate());
  if (w.TimePart >= kWeakScore / 2) parts << QStringLiteral("遅め ") + SecondsText(w.MeanMs());
  // When neither part reaches half, nothing is returned, so the name is not followed by empty
  // brackets.
  return parts.isEmpty() ? QString()
                         : QStringLiteral("（") + parts.join(QStringLiteral("・")) + "）";
}

}  // namespace

QString WeakKeysText(const WeaknessReport& report) {
  constexpr int kShown = 3;
  // Separates too little data from no weakness: without any judged key the text asks for more
  // games instead of saying that nothing is weak. Only keys decide this, not kana.
  const bool judged = std::any_of(report.Keys.begin(), report.Keys.end(),
                                  [](const KeyWeakness& k) { return k.Of.Judged; });
  if (!judged) return QStringLiteral("苦手なキー: まだ分かりません（もう少し遊ぶと分かります）");
  QStringList keys;
  for (const KeyWeakness& k : report.WeakestKeys(kShown)) keys << KeyName(k.Key) + Why(k.Of);
  QStringList kana;
  for (const KanaWeakness& k : report.WeakestKana(kShown))
    kana << QString::fromStdString(k.Kana) + Why(k.Of);
  if (keys.isEmpty() && kana.isEmpty()) return QStringLiteral("苦手なキー: 特にありません");
  // With weak kana but no weak key, the key part still appears and says there is none.
  QString text = QStringLiteral("苦手なキー: ") +
                 (keys.isEmpty() ? QStringLiteral("特になし") : keys.join(QStringLiteral("、")));
  if (!kana.isEmpty()) text += QStringLiteral("　苦手なかな: ") + kana.join(QStringLiteral("、"));
  return text;
}

QString WeaknessBaseText(const WeaknessReport& report) {
  QString text = QStringLiteral("比べる基準（あなたのキーの真ん中）: ミス ") +
                 PercentText(report.MedianKeyMissRate);
  // A median time of 0 is treated as no time known and left out, so the text then gives the miss
  // rate alone.
  if (report.MedianKeyMs > 0.0) text += QStringLiteral("、") + SecondsText(report.MedianKeyMs);
  return text;
}

}  // namespace orvanta
