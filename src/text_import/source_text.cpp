/*
 * Picks one reader for the file's format, then turns the resulting text into pieces, working in
 * line numbers of the reader's text until the end, when pieces and warnings are given file lines.
 */
#include "text_import/source_text.h"

#include <algorithm>

#include "text_import/aozora_text.h"
#include "text_import/html_text.h"

namespace orvanta {

ReaderText ReadSourceText(std::string text, std::string_view fileName) {
  if (IsWebPage(text, fileName)) return ReadHtmlText(text);
  if (HoldsAozoraMarkUp(text)) return ReadAozoraText(text);
  ReaderText plain;
  plain.text = std::move(text);
  return plain;
}

std::optional<ImportedText> ImportReaderText(const ReaderText& text, MecabAnalyser& analyser,
                                             const ImportProgress& progress) {
  std::optional<std::vector<ImportedPiece>> pieces =
      ImportPieces(text.text, analyser, progress, text.fixed);
  if (!pieces) return std::nullopt;
  ImportedText out;
  out.pieces = std::move(*pieces);
  out.warnings = text.warnings;
  for (const TextNote& unknown : text.unknown) {
    bool flagged = false;
    for (ImportedPiece& piece : out.pieces) {
      // Matched by line alone: two pieces with ※ on one line both get the note.
      if (piece.line != unknown.line || piece.display.find("※") == std::string::npos) continue;
      const std::string note = "元の字が分からない外字: " + unknown.text;
      // Notes add up only on a piece already missing; the note of a guessed piece is replaced, as
      // its guesses no longer matter.
      if (piece.state == PieceState::kMissing && !piece.note.empty()) {
        piece.note += "、" + note;
      } else {
        piece.note = note;
      }
      piece.state = PieceState::kMissing;
      piece.alternatives.clear();
      flagged = true;
    }
    if (!flagged) {
      out.warnings.push_back({text.FileLine(unknown.line),
                              "元の字が分からない外字を ※ のまま残しました: " + unknown.text});
    }
  }
  // Only after the loop above, which compares piece.line with unknown.line in the reader's
  // numbering.
  for (ImportedPiece& piece : out.pieces) piece.line = text.FileLine(piece.line);
  // Stable, so warnings of one line keep their order.
  std::stable_sort(out.warnings.begin(), out.warnings.end(),
                   [](const TextNote& a, const TextNote& b) { return a.line < b.line; });
  return out;
}

}  // namespace orvanta
