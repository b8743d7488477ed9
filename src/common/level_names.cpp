/*
 * Gives a level number its display name; 1 to kLevelCount come first, and unknown levels show
 * their number.
 */
#include "common/level_names.h"

#include "common/program_files.h"

namespace orvanta {

std::string LevelName(int16_t level) {
  if (level >= 1 && level <= kLevelCount) return "Level " + std::to_string(level);
  if (level == kOwnTextLevel) return "自分の文章";
  if (level == kCourseLevel) return "練習コース";
  return "レベル " + std::to_string(level);
}

}  // namespace orvanta
