// The record of one finished game: its summary and, for each key of the keyboard, how often it
// was the key to type and how often the player missed it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace orvanta {

// Counts of one key in one game or summed over games. Expected counts every keystroke made
// while this key was the one to type, so it holds the accepted keystrokes and the misses.
struct KeyCount {
  int64_t Expected = 0;
  int64_t Missed = 0;
  bool operator==(const KeyCount&) const = default;
};

// Key indices are those of the keyboard table; a typed key that is not on the keyboard
// (Enter, Backspace, a full-width character) has the index kOffKeyboard.
inline constexpr int16_t kOffKeyboard = -1;

using KeyCounts = std::map<int16_t, KeyCount>;
// (expected key, typed key) → how often that wrong key was typed for that key.
using Confusions = std::map<std::pair<int16_t, int16_t>, int64_t>;

struct GameRecord {
  std::string PlayedAt;  // local date and time of the end, "YYYY-MM-DD hh:mm:ss"
  int16_t Level = 0;
  int16_t GameTime = 0;       // the game time set, in seconds
  int32_t SecondsPlayed = 0;  // less than GameTime when the game was ended early
  int32_t Keys = 0;           // accepted keys
  int32_t Errors = 0;         // typing errors
  int32_t Chars = 0;          // characters entered
  KeyCounts PerKey;           // by expected key index
  Confusions Missed;          // the wrong keys typed

  bool operator==(const GameRecord&) const = default;
};

// Accepted keys per minute of play; 0 when no time was played.
double KeysPerMinute(int32_t keys, int32_t secondsPlayed);
inline double KeysPerMinute(const GameRecord& r) { return KeysPerMinute(r.Keys, r.SecondsPlayed); }

// Typing errors as a percentage of the accepted keys (of one key when none), as the results
// of a game show it.
double ErrorRate(int64_t errors, int64_t keys);

// Counting into a record during a game: an accepted keystroke of the expected key, and a miss,
// which is charged to the expected key and keeps the key typed instead.
void CountAccepted(GameRecord& record, int16_t expectedKey);
void CountMiss(GameRecord& record, int16_t expectedKey, int16_t typedKey);

}  // namespace orvanta
