/*
 * Computes typing speed and accuracy from counts and seconds, and words them as Japanese text for
 * the player. FiguresOf gathers the numbers that FiguresText joins into one line. PaceAt compares
 * a running game with the key times of another, and PaceText words the difference.
 */
#include "records/game_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace orvanta {
namespace {

std::string Format(const char* format, double value) {
  char text[48];
  // Longer output is cut to fit the buffer, not written past it.
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The sign of a change as a player reads it; a change that rounds to nothing is ±.
std::string Signed(const char* format, double value, double unit) {
  // unit is the last printed step: with 0.01, a change of 0.004 reads "±0.00" instead of "+0.00".
  const bool none = std::fabs(value) < unit / 2;
  std::string text = none ? "±" : value > 0 ? "+" : "-";
  text += Format(format, none ? 0.0 : std::fabs(value));
  return text;
}

}  // namespace

double KeysPerSecond(int64_t keys, double seconds) {
  if (seconds <= 0.0) return 0.0;
  return static_cast<double>(keys) / seconds;
}

std::optional<double> Accuracy(int64_t keys, int64_t misses) {
  const int64_t strokes = keys + misses;
  // Without strokes there is no ratio, which AccuracyText shows as "-"; 95 keys and 5 misses give
  // 0.95.
  if (strokes <= 0) return std::nullopt;
  return static_cast<double>(keys) / static_cast<double>(strokes);
}

GameFigures FiguresOf(int64_t keys, int64_t misses, double seconds) {
  GameFigures f;
  f.KeysPerSecond = KeysPerSecond(keys, seconds);
  f.KeysPerMinute = f.KeysPerSecond * 60.0;
  f.Accuracy = Accuracy(keys, misses);
  return f;
}

std::string KeysPerSecondText(double keysPerSecond) {
  return Format("%.2f", keysPerSecond) + " 打/秒";
}

std::string KeysPerMinuteText(double keysPerMinute) {
  return Format("%.0f", keysPerMinute) + " 打/分";
}

std::string AccuracyText(std::optional<double> accuracy) {
  if (!accuracy) return "-";
  return Format("%.1f", *accuracy * 100.0) + "%";
}

std::string FiguresText(const GameFigures& f) {
  return KeysPerSecondText(f.KeysPerSecond) + "　" + KeysPerMinuteText(f.KeysPerMinute) +
         "　正確率 " + AccuracyText(f.Accuracy);
}

std::string SpeedChangeText(double change) { return Signed("%.2f", change, 0.01) + " 打/秒"; }

int64_t PaceAt(const std::vector<int32_t>& keyTimesMs, int64_t elapsedMs, int64_t keysNow) {
  // The times must ascend for this binary search. It counts keys struck up to and including
  // elapsedMs: with 100, 200 and 300, at 200 ms and 3 keys now, the result is 1 ahead.
  const auto by = std::upper_bound(keyTimesMs.begin(), keyTimesMs.end(), elapsedMs,
                                   [](int64_t ms, int32_t at) { return ms < at; });
  return keysNow - static_cast<int64_t>(by - keyTimesMs.begin());
}

std::string PaceText(int64_t ahead) {
  std::string text = "自己ベスト比 ";
  // A negative number gets no sign here, as to_string writes its minus.
  text += ahead == 0 ? "±" : ahead > 0 ? "+" : "";
  text += std::to_string(ahead);
  text += " 打";
  return text;
}

}  // namespace orvanta
