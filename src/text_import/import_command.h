// Importing a text from the command line: reads the text, writes the words file and tells
// what it made, without any window.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace orvanta {

struct ImportCommand {
  std::string textFile;
  std::string wordsFile;  // where to write the words file
  bool replace = false;   // an existing words file may be replaced
};

// Exit statuses of the import.
inline constexpr int kImportAllRead = 0;      // every piece has a reading
inline constexpr int kImportNeedsPlayer = 1;  // some readings are missing or guessed
inline constexpr int kImportFailed = 2;       // nothing was written

// Runs the import with the player's chosen romaji variants (one per variant entry). Tells on
// `out` how many pieces were written, on `err` each piece whose reading is missing (not
// written) or guessed, as "TEXTFILE:LINE: ...", and any error. Returns one of the statuses.
int RunImportCommand(const ImportCommand& command, const std::vector<std::string>& chosenVariants,
                     std::ostream& out, std::ostream& err);

}  // namespace orvanta
