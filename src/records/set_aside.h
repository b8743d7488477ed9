// What the player is told about a records file that could not be used and was set aside.
#pragma once

#include <string>

namespace orvanta {

// Marks a file set aside because it belonged to another program (".foreign-"); a damaged one
// is named ".corrupt-".
inline constexpr const char* kForeignMark = ".foreign-";
inline constexpr const char* kCorruptMark = ".corrupt-";

// The player's message about a file set aside under asideName: why, and where it is now.
std::string SetAsideText(const std::string& asideName);

}  // namespace orvanta
