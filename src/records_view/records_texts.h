// The texts the records page and window show, made from the store's overview.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "records/records_store.h"
#include "training/weakness.h"

namespace orvanta {

// "12.3" keys per minute, one decimal.
QString KpmText(double kpm);
// "12.5%" of a rate between 0 and 1, one decimal.
QString PercentText(double rate);
// The summary of the records in its parts, as the settings page shows them on lines of their own.
struct SummaryParts {
  QString games;    // "ゲーム数：12"
  QString best;     // "最高：140.0 キー/分"
  QString average;  // "平均：98.5 キー/分"
};
SummaryParts SummaryTexts(const RecordsOverview& overview);
// The parts on one line, for the records window:
// "ゲーム数：12　最高：140.0 キー/分　平均：98.5 キー/分"
QString SummaryText(const RecordsOverview& overview);
// The chart in words, for a screen reader: "最近3ゲーム: 平均 90.0 キー/分、最高 120.0 キー/分、
// 前回 120.0 キー/分、ミス率 6.3%", the miss rate over all their keystrokes.
QString ChartSummaryText(const std::vector<GameSummary>& games);
// Shown in place of the summary when the store cannot be read, with the store's reason.
QString CannotReadText();
// Shown beside records that can be read but not written.
QString ReadOnlyText();
// Told when the store has put a file aside under asideName and started a new one.
QString SetAsideNotice(const std::string& asideName);
// The input mode whose games the keys are counted over: "ローマ字入力" or "かな入力"; nothing for
// the games of both.
QString InputModeText(std::optional<bool> kanaInput);
// The title of the keys of the highest miss rate: "ミス率の高いキー (直近20ゲーム)", or with the
// input mode, "ミス率の高いキー (かな入力の直近20ゲーム)".
QString MostMissedTitle(std::optional<bool> kanaInput);
// One line per key, the highest miss rate first (see KeysByMissRate), with its mean time when
// enough keystrokes were timed: "1. A　12.5%（3/24回）　0.25秒"; a line saying none otherwise,
// or that the keys missed have too few keystrokes to be listed yet. Keys are named as the
// input mode types them (see KeyName).
QString MostMissedText(const RecordsOverview& overview, bool kanaInput = false);
// The same on one line, for the settings page: "A 12.5%、K 8.0%、..."
QString MostMissedLine(const RecordsOverview& overview, bool kanaInput = false);

// What the heat map tells of one key when pointed at: "K: ミス率 15.9%（17/107回）、平均 0.25秒",
// then a line for each wrong key typed in its place, the most often first: "K → L 17回".
QString KeyTipText(const KeyMissRate& rate, bool kanaInput = false,
                   const Confusions& confusions = {});

// The wrong keys typed most often, at most count of them, each "U → Y 12回", the most often
// first; of the expected key alone when one is given.
QStringList ConfusionTexts(const Confusions& confusions, bool kanaInput, int count,
                           std::optional<int16_t> expected = std::nullopt);
// "打ち間違い: U → Y 12回、K → L 5回、J → H 2回", or that none was typed.
QString ConfusionsLine(const Confusions& confusions, bool kanaInput);

// The weakest keys and kana by the weakness model, with why in a few words:
// "苦手なキー: U（ミス 48.0%）、J（遅め 0.42秒）　苦手なかな: う（ミス 45.0%）".
QString WeakKeysText(const WeaknessReport& report, bool kanaInput = false);
// What the player's keys are weighed against: "比べる基準（あなたのキーの真ん中）:
// ミス 3.0%、0.25秒".
QString WeaknessBaseText(const WeaknessReport& report);

}  // namespace orvanta
