// The text to import as its reader sees it, whatever its format (a web page, a text in the
// mark-up of the free library of Japanese literature, plain text), and its pieces with the
// lines of the file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text_import/reader_text.h"
#include "text_import/text_import.h"

namespace orvanta {

// The decoded text (as ReadImportFile or DecodeImportText give it) of the file named
// `fileName` without its mark-up; pure. A web page by its name or start, the library's mark-up
// by itself; any other text as it stands.
ReaderText ReadSourceText(std::string text, std::string_view fileName);

struct ImportedText {
  std::vector<ImportedPiece> pieces;  // their lines are lines of the file
  std::vector<TextNote> warnings;     // mark-up taken as it stands, lines of the file
};

// The pieces of the text (ImportPieces with the readings its mark-up gives), each on the line
// of the file where it begins; a piece that holds a ※ for a character the file could only
// describe needs the player. Nothing when `progress` cancelled.
std::optional<ImportedText> ImportReaderText(const ReaderText& text, MecabAnalyser& analyser,
                                             const ImportProgress& progress = {});

}  // namespace orvanta
