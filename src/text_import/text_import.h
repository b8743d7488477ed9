// Importing a text to type: the text cut into pieces a player types in one go, each read by the
// analyser, and the words file made from them.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "romaji/romaji_variants.h"
#include "text_import/mecab_analyser.h"

namespace orvanta {

// A piece's reading is cut at a word boundary to stay within about this many characters.
inline constexpr int32_t kMaxPieceKana = 30;
// A piece shows at most this many characters besides its words (punctuation, brackets, blanks).
inline constexpr int32_t kMaxPieceMarks = 16;

enum class PieceState {
  kRead,     // every word has a reading
  kGuess,    // every word has a reading, but some were guessed
  kMissing,  // some words have no reading, or the reading cannot be typed
};

struct ImportedPiece {
  std::string display;  // the text as shown, its closing punctuation included
  std::string kana;     // the reading: hiragana and ASCII; a word without reading as written
  int32_t line = 0;     // 1-based line of the text where the piece begins
  PieceState state = PieceState::kRead;
  // For the player, what is wrong or guessed: "読みのない語: 彁", "推測した読み: 一日→いちにち".
  std::string note;
  // Other whole readings of the piece (hiragana and ASCII, as kana) that are likely too, best
  // first; the player may pick one in place of kana. Empty when the reading is not in doubt.
  std::vector<std::string> alternatives;

  friend bool operator==(const ImportedPiece&, const ImportedPiece&) = default;
};

// A stretch of the text whose reading is given with it (ruby, as in 漢字《かんじ》): the bytes
// [begin, end) of the text handed to ImportPieces are read as `kana`, never guessed again, and
// no piece is cut inside them.
struct FixedReading {
  size_t begin = 0;
  size_t end = 0;
  std::string kana;  // hiragana (katakana is taken as hiragana)
};

// Why a reading in kana (hiragana, katakana, ASCII) cannot go into a words file: a character no
// key types, such as a kanji left as written, or keys the game would refuse; empty when it can.
std::string KanaReadingFault(std::string_view kana);

// Called now and then, on the thread that called ImportPieces, with the bytes of the text done
// and the total; cancelled when it returns false. It is asked at least every 16 KB of text, or
// every 10 ms while a long text is read on several threads; the work stops between pieces.
using ImportProgress = std::function<bool(size_t done, size_t total)>;

// The pieces of a text (UTF-8, as ReadImportFile or DecodeImportText give it), in text order;
// nothing when `progress` cancelled. A long text is read on a few threads, each with an
// analyser of its own (MecabAnalyser::Sibling). The text is first made plain (half-width katakana
// made full-width, sound marks joined to their kana, characters that show nothing left out), and
// the repeat marks ゝゞヽヾ are read as the kana they repeat. Pieces end at line breaks,
// sentence ends, commas and quotations (an opening bracket begins a piece); a piece whose
// reading would pass kMaxPieceKana is cut before a phrase, or failing that between words, and
// one shorter than about eight keys joins a neighbour on its line. Punctuation, brackets and
// marks are shown, not typed, in Latin text as in Japanese; blanks between Latin words are
// typed; marks alone make no piece.
// `fixed` lists the stretches whose reading the text gave, in order and apart: each is read
// as given and never cut (one that overlaps another or passes the end is left out).
std::optional<std::vector<ImportedPiece>> ImportPieces(std::string_view text,
                                                       MecabAnalyser& analyser,
                                                       const ImportProgress& progress = {},
                                                       std::span<const FixedReading> fixed = {});

// The text of a words file of the pieces whose reading can be typed (not kMissing, no
// KanaReadingFault): display line, then the keys of the reading (KeysOfReading with
// `replacements`), each line ended by CR LF.
// `written` gets how many pairs it holds.
std::string WordsFileText(std::span<const ImportedPiece> pieces,
                          const std::vector<VariantReplacement>& replacements, int32_t& written);

// Writes the words file atomically (UTF-8). Throws TextImportError, the file left as it was,
// when the text holds fewer than the two pairs a level needs or the file cannot be written.
// Without `replace`, a file that is there at the moment of writing is kept: false, nothing
// written (the test and the write are one step to every other writer of the folder).
bool WriteImportedWords(const std::string& path, const std::string& wordsText, bool replace = true);

}  // namespace orvanta
