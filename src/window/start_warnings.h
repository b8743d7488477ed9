// What the player is told at start when the program lacks something it needs: a folder for
// the player's files, or the Japanese fonts. Like the settings file's warnings, each names
// what is wrong, what the game does about it and what the player can do.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "common/file_places.h"

namespace orvanta {

// The folders or files of the player's own that could not be made (prepared.problems, each
// naming its path and why), and where the game reads and keeps its files instead. shippedDir
// is the folder of the shipped words files.
QString FilePlacesWarningText(const PreparedPlaces& prepared, const std::string& shippedDir);

// The Japanese fonts are not installed: the Debian packages that bring them.
QString FontWarningText(const std::vector<std::string>& packages);

}  // namespace orvanta
