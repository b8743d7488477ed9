// Cutting the words of a line into the pieces a player types in one go.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "text_import/text_import.h"
#include "text_import/word_readings.h"

namespace orvanta {

// Appends to `out` the pieces of the line text[begin, end), whose words (offsets from `begin`)
// are `words`, in order. Pieces end at sentence ends, commas and quotations (an opening bracket
// starts the next piece, a closing one ends its own); a piece whose reading would pass
// kMaxPieceKana is cut between words, before a phrase where it can be, and a piece shorter than
// about eight keys joins a neighbour where both fit. A piece shows at most kMaxPieceMarks
// characters besides its words: a longer run of marks is shown only at its ends and parts the
// pieces. Marks alone make no piece.
void CutPieces(std::string_view text, size_t begin, size_t end, int32_t line,
               std::span<const WordReading> words, std::vector<ImportedPiece>& out);

}  // namespace orvanta
