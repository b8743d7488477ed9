// The names of the levels as the settings dialog and the records show them.
#pragma once

#include <cstdint>
#include <string>

namespace orvanta {

// "Level 1" to "Level 5", as the settings dialog names them, "自分の文章", "練習コース", and
// "レベル N" for any other.
std::string LevelName(int16_t level);

}  // namespace orvanta
