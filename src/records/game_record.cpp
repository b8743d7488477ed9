#include "records/game_record.h"

namespace orvanta {

double KeysPerMinute(int32_t keys, int32_t secondsPlayed) {
  if (secondsPlayed <= 0) return 0.0;
  return static_cast<double>(keys) * 60.0 / static_cast<double>(secondsPlayed);
}

double ErrorRate(int64_t errors, int64_t keys) {
  return static_cast<double>(errors) * 100.0 / static_cast<double>(keys > 0 ? keys : 1);
}

void CountAccepted(GameRecord& record, int16_t expectedKey) {
  if (expectedKey < 0) return;
  ++record.PerKey[expectedKey].Expected;
}

void CountMiss(GameRecord& record, int16_t expectedKey, int16_t typedKey) {
  if (expectedKey < 0) return;
  KeyCount& key = record.PerKey[expectedKey];
  ++key.Expected;
  ++key.Missed;
  ++record.Missed[{expectedKey, typedKey < 0 ? kOffKeyboard : typedKey}];
}

}  // namespace orvanta
