/*
 * Turns the store's overview, the confusions and the weakness report into Japanese display texts,
 * without keeping any state. Numbers go through KpmText and PercentText, so they look the same
 * wherever they appear. The texts about missed keys build on KeysByMissRate, and those about wrong
 * keys on ConfusionTexts, which differ only in how many entries they show and for which key. Where
 * a list comes out empty, its caller picks a sentence that says why.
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

// Takes a share, not a percentage: 0.125 becomes "12.5%". QString::number ignores the locale, so
// the decimal separator is a point everywhere.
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
  // Must come first: the average below divides by the number of games, and back() needs at least
  // one.
  if (games.empty()) return QStringLiteral("グラフ: 記録されたゲームはまだありません");
  double sum = 0;
  double best = 0;
  for (const GameSummary& game : games) {
    sum += game.KeysPerMinute;
    best = std::max(best, game.KeysPerMinute);
  }
  // The last game in the vector counts as the previous one, so games must be ordered oldest first.
  // The miss rate pools the keystrokes instead of averaging the games' rates: 5 misses in 10
  // keystrokes and none in 90 give 5.0%, not 25.0%.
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
  return QString::fromStdString(SetAsideText(asideName)).replace(QStringLiteral("\r\n"), "\n");
}

namespace {

// Some key was missed, but none has the keystrokes to be listed: the heat map tints it all the
// same.
bool MissedTooFewToList(const RecordsOverview& o) {
  // Tests only for a miss. It means "too few keystrokes" just because both callers ask it once
  // KeysByMissRate has returned nothing, and a missed key with kRatedPresses keystrokes would have
  // been in that list.
  return std::any_of(o.KeyRates.begin(), o.KeyRates.end(),
                     [](const KeyMissRate& r) { return r.Missed > 0; });
}

}  // namespace

QString MostMissedText(const RecordsOverview& o, bool kanaInput) {
  const std::vector<KeyMissRate> keys = KeysByMissRate(o.KeyRates, kMostMissedKeys);
  // An empty list has two meanings, told apart here: keys were missed but typed fewer than
  // kRatedPresses times, or nothing was missed. A key missed once in 4 keystrokes leads to the
  // first text.
  if (keys.empty() && MissedTooFewToList(o)) {
    return QStringLiteral("ミスしたキーはまだ打った回数が少なく、一覧にできません（%1回から）")
        .arg(kRatedPresses);
  }
  if (keys.empty()) return QStringLiteral("ミスしたキーはありません");
  QStringList lines;
  int rank = 1;
  for (const KeyMissRate& key : keys) {
    QString line = QStringLiteral("%1. %2　%3（%4/%5回）")
                       .arg(rank++)
                       .arg(KeyName(key.Key, kanaInput), PercentText(key.Rate()))
                       .arg(key.Missed)
                       .arg(key.Expected);
    // The mean time has its own threshold: a key can have enough keystrokes to be listed but too
    // few timed ones, and its line then ends after the counts.
    if (key.Timed >= kTimedPresses) line += QStringLiteral("　") + SecondsText(key.MeanMs());
    lines << line;
  }
  return lines.join('\n');
}

QString InputModeText(std::optional<bool> kanaInput) {
  if (!kanaInput) return {};
  return QString::fromStdString(InputModeName(*kanaInput));
}

QString MostMissedTitle(std::optional<bool> kanaInput) {
  const QString mode = kanaInput ? InputModeText(kanaInput) + QStringLiteral("の") : QString();
  return QStringLiteral("ミス率の高いキー (%1直近%2ゲーム)").arg(mode).arg(kKeyRateGames);
}

QString MostMissedLine(const RecordsOverview& o, bool kanaInput) {
  const std::vector<KeyMissRate> keys = KeysByMissRate(o.KeyRates, kMostMissedKeys);
  if (keys.empty()) {
    return MissedTooFewToList(o) ? QStringLiteral("まだ分かりません（打った回数が少ない）")
                                 : QStringLiteral("なし");
  }
  QStringList names;
  for (const KeyMissRate& key : keys) {
    names << KeyName(key.Key, kanaInput) + " " + PercentText(key.Rate());
  }
  return names.join(QStringLiteral("、"));
}

QString KeyTipText(const KeyMissRate& rate, bool kanaInput, const Confusions& confusions) {
  QString text = QStringLiteral("%1: ミス率 %2（%3/%4回）")
                     .arg(KeyName(rate.Key, kanaInput), PercentText(rate.Rate()))
                     .arg(rate.Missed)
                     .arg(rate.Expected);
  // Unlike the list of missed keys, the tip says so when too few keystrokes were timed, instead of
  // leaving the time out.
  if (rate.Timed >= kTimedPresses) {
    text += QStringLiteral("、平均 ") + SecondsText(rate.MeanMs());
  } else {
    text += QStringLiteral("、平均時間は記録が少ない");
  }
  constexpr int kShown = 3;
  // Passing the key restricts the lines to what was typed in its place; the other keys' confusions
  // stay out.
  for (const QString& line : ConfusionTexts(confusions, kanaInput, kShown, rate.Key)) {
    text += '\n' + line;
  }
  return text;
}

// Copies the matching pairs into a vector so that they can be ordered by times, drops those with a
// count of zero, and formats from the top until count is reached. With counts 5, 12 and 5 and a
// count of 2, the 12 comes first, then whichever 5 stood earlier in confusions, as the stable sort
// keeps ties in their order.
QStringList ConfusionTexts(const Confusions& confusions, bool kanaInput, int count,
                           std::optional<int16_t> expected) {
  std::vector<std::pair<std::pair<int16_t, int16_t>, int64_t>> wrong;
  for (const auto& [keys, times] : confusions) {
    if (times > 0 && (!expected || keys.first == *expected)) wrong.emplace_back(keys, times);
  }
  std::stable_sort(wrong.begin(), wrong.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  QStringList texts;
  for (const auto& [keys, times] : wrong) {
    if (texts.size() >= count) break;
    texts << QStringLiteral("%1 → %2 %3回")
                 .arg(KeyName(keys.first, kanaInput), KeyName(keys.second, kanaInput))
                 .arg(times);
  }
  return texts;
}

QString ConfusionsLine(const Confusions& confusions, bool kanaInput) {
  constexpr int kShown = 3;
  const QStringList texts = ConfusionTexts(confusions, kanaInput, kShown);
  if (texts.isEmpty()) return QStringLiteral("打ち間違い: なし");
  return QStringLiteral("打ち間違い: ") + texts.join(QStringLiteral("、"));
}

namespace {

// Why an item is weak: its misses, its slowness or both, each when it counts for at least
// half of what makes an item weak.
QString Why(const Weakness& w) {
  QStringList parts;
  // The two parts are tested separately, so both reasons, one or neither can appear. With neither,
  // the result is empty and the name stands without brackets.
  if (w.MissPart >= kWeakScore / 2) parts << QStringLiteral("ミス ") + PercentText(w.MissRate());
  if (w.TimePart >= kWeakScore / 2) parts << QStringLiteral("遅め ") + SecondsText(w.MeanMs());
  return parts.isEmpty() ? QString()
                         : QStringLiteral("（") + parts.join(QStringLiteral("・")) + "）";
}

}  // namespace

QString WeakKeysText(const WeaknessReport& report, bool kanaInput) {
  constexpr int kShown = 3;
  // Separates "not known yet" from "nothing weak". Only the keys are looked at: until one of them
  // is judged, the text ends here and weak kana are not listed.
  const bool judged = std::any_of(report.Keys.begin(), report.Keys.end(),
                                  [](const KeyWeakness& k) { return k.Of.Judged; });
  if (!judged) return QStringLiteral("苦手なキー: まだ分かりません（もう少し遊ぶと分かります）");
  QStringList keys;
  for (const KeyWeakness& k : report.WeakestKeys(kShown)) {
    keys << KeyName(k.Key, kanaInput) + Why(k.Of);
  }
  QStringList kana;
  for (const KanaWeakness& k : report.WeakestKana(kShown))
    kana << QString::fromStdString(k.Kana) + Why(k.Of);
  if (keys.isEmpty() && kana.isEmpty()) return QStringLiteral("苦手なキー: 特にありません");
  // Reached with at least one weak key or kana. Weak kana alone still get the key part, saying
  // there is none, while weak keys alone leave the kana part out.
  QString text = QStringLiteral("苦手なキー: ") +
                 (keys.isEmpty() ? QStringLiteral("特になし") : keys.join(QStringLiteral("、")));
  if (!kana.isEmpty()) text += QStringLiteral("　苦手なかな: ") + kana.join(QStringLiteral("、"));
  return text;
}

QString WeaknessBaseText(const WeaknessReport& report) {
  QString text = QStringLiteral("比べる基準（あなたのキーの真ん中）: ミス ") +
                 PercentText(report.MedianKeyMissRate);
  // A median time of 0 is taken as no time to show, so only the miss rate remains.
  if (report.MedianKeyMs > 0.0) text += QStringLiteral("、") + SecondsText(report.MedianKeyMs);
  return text;
}

}  // namespace orvanta
