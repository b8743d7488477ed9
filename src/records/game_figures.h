// The figures a typist reads of a game: keys a second (打/秒) and a minute (打/分), and accuracy,
// the share of keystrokes that were right. The results box keeps its own error rate (errors ÷
// accepted keys, which can pass 100%); these are shown beside it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvanta {

struct GameFigures {
  double KeysPerSecond = 0.0;
  double KeysPerMinute = 0.0;
  // accepted ÷ (accepted + misses); none for a game without a keystroke.
  std::optional<double> Accuracy;
};

// Accepted keys ÷ seconds; 0 when no time has passed.
double KeysPerSecond(int64_t keys, double seconds);
std::optional<double> Accuracy(int64_t keys, int64_t misses);
GameFigures FiguresOf(int64_t keys, int64_t misses, double seconds);

// "5.00 打/秒", two decimals.
std::string KeysPerSecondText(double keysPerSecond);
// "300 打/分", whole keys.
std::string KeysPerMinuteText(double keysPerMinute);
// "98.0%", to 0.1%; "-" for none.
std::string AccuracyText(std::optional<double> accuracy);
// "5.00 打/秒　300 打/分　正確率 98.0%"
std::string FiguresText(const GameFigures& figures);
// A change of speed with its sign: "+0.40 打/秒", "-0.15 打/秒", "±0.00 打/秒".
std::string SpeedChangeText(double change);

// Keys ahead of (above 0) or behind a recorded game at elapsedMs since the start: the keys
// accepted now less the keys that game had accepted by then. keyTimesMs are that game's
// offsets of its accepted keys from its start, in order.
int64_t PaceAt(const std::vector<int32_t>& keyTimesMs, int64_t elapsedMs, int64_t keysNow);
// "自己ベスト比 +12 打", "自己ベスト比 -3 打", "自己ベスト比 ±0 打".
std::string PaceText(int64_t ahead);

}  // namespace orvanta
