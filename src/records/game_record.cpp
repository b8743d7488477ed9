/*
 * Counts keystrokes into a game's record, per key and per kana. Accepted keys and misses both
 * raise Expected, which keeps accepted keys equal to Expected - Missed.
 */
#include "records/game_record.h"

namespace orvanta {
namespace {

// The map compares string views directly, so a string is built only for a kana not yet counted.
KeyCount& KanaCount(GameRecord& record, std::string_view kana) {
  auto it = record.PerKana.find(kana);
  if (it == record.PerKana.end()) it = record.PerKana.emplace(std::string(kana), KeyCount{}).first;
  return it->second;
}

void Accept(KeyCount& count, int64_t intervalMs) {
  ++count.Expected;
  // An untimed key adds to neither Timed nor TimeMs, or it would pull the mean time down.
  if (intervalMs < 0) return;
  ++count.Timed;
  count.TimeMs += intervalMs;
}

}  // namespace

double KeysPerMinute(int32_t keys, int32_t secondsPlayed) {
  if (secondsPlayed <= 0) return 0.0;
  return static_cast<double>(keys) * 60.0 / static_cast<double>(secondsPlayed);
}

void CountAccepted(GameRecord& record, int16_t expectedKey, std::string_view kana,
                   int64_t intervalMs) {
  if (expectedKey < 0) return;
  Accept(record.PerKey[expectedKey], intervalMs);
  if (!kana.empty()) Accept(KanaCount(record, kana), intervalMs);
}

void CountMiss(GameRecord& record, int16_t expectedKey, int16_t typedKey, std::string_view kana) {
  if (expectedKey < 0) return;
  KeyCount& key = record.PerKey[expectedKey];
  ++key.Expected;
  ++key.Missed;
  // Every negative typed index is stored as the single key kOffKeyboard.
  ++record.Missed[{expectedKey, typedKey < 0 ? kOffKeyboard : typedKey}];
  if (kana.empty()) return;
  KeyCount& count = KanaCount(record, kana);
  ++count.Expected;
  ++count.Missed;
}

}  // namespace orvanta
