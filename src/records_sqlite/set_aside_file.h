// Moving a records file that cannot be used out of the way without losing it.
#pragma once

#include <ctime>
#include <string>

namespace orvanta {

enum class SetAsideReason {
  Damaged,  // not a database, or a damaged one
  Foreign,  // a database of another program
};

// Renames the database file at path, and its journal files when present, to
// path + ".corrupt-YYYYMMDDhhmmss" (".foreign-" for a file of another program; "-2", "-3"...
// appended when that name is taken). Returns the new name of the database file, or the empty
// text and why in error when it could not be moved.
std::string SetAsideFile(const std::string& path, SetAsideReason reason, std::time_t now,
                         std::string& error);

}  // namespace orvanta
