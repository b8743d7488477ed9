#include "text_import/homographs.h"

#include <array>

namespace orvanta {
namespace {

struct Homograph {
  std::string_view surface;
  std::array<std::string_view, 3> readings;
};

// Single kanji with their kana, and a few compounds, each read two ways in everyday Japanese,
// the choice resting on the meaning, and where the dictionary's choice is often the wrong one;
// not words whose context nearly always decides (上手に じょうず), nor ones nearly every text
// holds (行っ, nearly always いっ).
constexpr Homograph kHomographs[] = {
    {"降り", {"ふり", "おり"}},           {"生し", {"なし", "むし"}},
    {"生す", {"なす", "むす"}},           {"辛い", {"からい", "つらい"}},
    {"辛く", {"からく", "つらく"}},       {"空く", {"あく", "すく"}},
    {"空い", {"あい", "すい"}},           {"開く", {"ひらく", "あく"}},
    {"開い", {"ひらい", "あい"}},         {"止め", {"とめ", "やめ"}},
    {"止める", {"とめる", "やめる"}},     {"注ぐ", {"そそぐ", "つぐ"}},
    {"抱く", {"だく", "いだく"}},         {"弾く", {"ひく", "はじく"}},
    {"被る", {"かぶる", "こうむる"}},     {"汚れ", {"よごれ", "けがれ"}},
    {"瞬く", {"またたく", "まばたく"}},   {"瞬き", {"またたき", "まばたき"}},
    {"術", {"じゅつ", "すべ"}},           {"人気", {"にんき", "ひとけ"}},
    {"市場", {"しじょう", "いちば"}},     {"手数", {"てすう", "てかず"}},
    {"お手数", {"おてすう", "おてかず"}},
};

}  // namespace

std::span<const std::string_view> HomographReadings(std::string_view surface) {
  for (const Homograph& h : kHomographs) {
    if (h.surface != surface) continue;
    size_t n = 0;
    while (n < h.readings.size() && !h.readings[n].empty()) ++n;
    return {h.readings.data(), n};
  }
  return {};
}

}  // namespace orvanta
