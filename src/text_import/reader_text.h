// What a reader of a marked-up text sees: the text without its mark-up, the readings the
// mark-up gives, and what the mark-up could not say. Each reader of a format (a file of the
// free library's mark-up, a web page) makes one from the decoded text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "text_import/text_import.h"

namespace orvanta {

struct TextNote {
  int32_t line = 0;  // 1-based
  std::string text;  // for the player
};

struct ReaderText {
  std::string text;  // UTF-8, lines ended by LF
  // The readings the mark-up gives, over bytes of `text`, in order and apart.
  std::vector<FixedReading> fixed;
  // The line of the file on which line i + 1 of `text` begins; empty when every line of `text`
  // is the line of the file with the same number.
  std::vector<int32_t> fileLines;
  // Mark-up that could not be read and was taken as it stands; lines of the file.
  std::vector<TextNote> warnings;
  // A ※ left in `text` for a character the file could only describe, with the description;
  // lines of `text`. The piece that holds it needs the player.
  std::vector<TextNote> unknown;

  // The line of the file of line `line` of `text`.
  int32_t FileLine(int32_t line) const {
    if (line < 1 || static_cast<size_t>(line) > fileLines.size()) return line;
    return fileLines[static_cast<size_t>(line) - 1];
  }
};

}  // namespace orvanta
