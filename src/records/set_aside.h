// Moving a damaged database out of the way without losing it.
#pragma once

#include <ctime>
#include <string>

namespace orvanta {

// Renames the database file at path, and its journal files when present, to
// path + ".corrupt-YYYYMMDDhhmmss" (with "-2", "-3"... when that name is taken). Returns the new
// name of the database file, or the empty text and why in error when it could not be moved.
std::string SetAsideDamagedFile(const std::string& path, std::time_t now, std::string& error);

}  // namespace orvanta
