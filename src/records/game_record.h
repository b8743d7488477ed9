// The record of one finished game: its summary and, for each key of the keyboard and each kana
// of the readings, how often it was the one to type, how often the player missed it, and how
// long its keys took.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvanta {

// Counts of one key (or one kana) in one game or summed over games. Expected counts every
// keystroke made while this key was the one to type, so it holds the accepted keystrokes and
// the misses. Timed counts the accepted keystrokes that were timed, and TimeMs adds up their
// times, each from the accepted key before it in the same word: the first key of a word and a
// key right after a miss are not timed.
struct KeyCount {
  int64_t Expected = 0;
  int64_t Missed = 0;
  int64_t Timed = 0;
  int64_t TimeMs = 0;

  int64_t Accepted() const { return Expected - Missed; }
  // The mean time of the timed keystrokes; 0 when none was timed.
  double MeanMs() const {
    return Timed > 0 ? static_cast<double>(TimeMs) / static_cast<double>(Timed) : 0.0;
  }
  bool operator==(const KeyCount&) const = default;
};

// Key indices are those of the keyboard table; a typed key that is not on the keyboard
// (Enter, Backspace, a full-width character) has the index kOffKeyboard.
inline constexpr int16_t kOffKeyboard = -1;

using KeyCounts = std::map<int16_t, KeyCount>;
// Kana (in hiragana, "し", "きゃ", "っ") → the counts of the keystrokes that typed it. Words whose
// readings are not typed as kana (Latin words) count no kana.
using KanaCounts = std::map<std::string, KeyCount, std::less<>>;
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
  bool KanaInput = false;     // typed in kana input, one key per kana; otherwise in romaji
  KeyCounts PerKey;           // by expected key index
  Confusions Missed;          // the wrong keys typed
  KanaCounts PerKana;         // by the kana the expected key belonged to
  // When each accepted key came, in milliseconds from the start of the game, in order: what a
  // later game's pace is measured against.
  std::vector<int32_t> KeyTimesMs;

  bool operator==(const GameRecord&) const = default;
};

// The name of a game's input mode: "ローマ字入力" or "かな入力".
inline std::string InputModeName(bool kanaInput) { return kanaInput ? "かな入力" : "ローマ字入力"; }

// Accepted keys per minute of play; 0 when no time was played.
double KeysPerMinute(int32_t keys, int32_t secondsPlayed);
inline double KeysPerMinute(const GameRecord& r) { return KeysPerMinute(r.Keys, r.SecondsPlayed); }

// Played to the end of its time, not ended early: only such a game sets a best.
inline bool PlayedOut(int32_t secondsPlayed, int32_t gameTime) {
  return secondsPlayed > 0 && secondsPlayed >= gameTime;
}
inline bool PlayedOut(const GameRecord& r) { return PlayedOut(r.SecondsPlayed, r.GameTime); }

// An accepted keystroke that was not timed.
inline constexpr int64_t kUntimed = -1;

// Counting into a record during a game: an accepted keystroke of the expected key, taking
// intervalMs since the accepted key before it (kUntimed when it is not timed), and a miss,
// which is charged to the expected key and keeps the key typed instead. kana is the kana the
// expected key belongs to; empty when none.
void CountAccepted(GameRecord& record, int16_t expectedKey, std::string_view kana = {},
                   int64_t intervalMs = kUntimed);
void CountMiss(GameRecord& record, int16_t expectedKey, int16_t typedKey,
               std::string_view kana = {});

}  // namespace orvanta
