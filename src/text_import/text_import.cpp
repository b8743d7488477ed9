#include "text_import/text_import.h"

#include <algorithm>
#include <cstdint>

#include "common/text_file.h"
#include "common/utf8.h"
#include "text_import/import_error.h"
#include "text_import/kana_text.h"
#include "text_import/piece_cutter.h"
#include "text_import/punctuation.h"
#include "text_import/text_normalise.h"
#include "text_import/word_readings.h"
#include "words/clsWord.h"
#include "words/reading_check.h"

namespace orvanta {
namespace {

// MeCab is given at most this much of a line at a time (a text without line breaks can be one
// long line); a line is cut at a sentence end, a blank or a mark where it can be.
constexpr size_t kMaxBlockBytes = 8192;
// Progress is told after about this much text.
constexpr size_t kProgressBytes = 16384;

// How good a place to end a block the end of character `c` is: best after a sentence end,
// then a comma, a blank, a bracket; 0 within words.
int BlockEndRank(char32_t c) {
  if (IsSentenceStop(c)) return 4;
  if (IsComma(c)) return 3;
  if (IsBlank(c)) return 2;
  if (IsOpeningMark(c) || IsClosingMark(c)) return 1;
  return 0;
}

// Where the block of a line that begins at `from` ends: at the line's end when it is near, else
// at the best place in the second half of kMaxBlockBytes, and never inside a given stretch
// (`fixed` from the first one that ends after `from`).
size_t BlockEnd(std::string_view text, size_t from, size_t lineEnd,
                std::span<const FixedReading> fixed) {
  if (lineEnd - from <= kMaxBlockBytes) return lineEnd;
  size_t end = 0;
  int rank = 0;
  size_t at = from;
  while (at < from + kMaxBlockBytes) {
    size_t next = at;
    const int r = BlockEndRank(NextCodePoint(text, next));
    if (next > from + kMaxBlockBytes) break;
    if (at > from + kMaxBlockBytes / 2 && r > 0 && r >= rank) {
      end = next;
      rank = r;
    }
    at = next;
  }
  if (end == 0) end = at;
  for (const FixedReading& f : fixed) {
    if (f.begin >= end) break;
    if (f.end > end) return f.begin > from ? f.begin : f.end;
  }
  return end;
}

// The stretches given that lie within [begin, end), from fixed[next] on, as offsets from begin;
// moves `next` past them.
std::vector<std::pair<size_t, size_t>> GivenWithin(std::span<const FixedReading> fixed,
                                                   size_t& next, size_t begin, size_t end,
                                                   std::vector<GivenWord>& words) {
  std::vector<std::pair<size_t, size_t>> bounds;
  words.clear();
  for (; next < fixed.size() && fixed[next].begin < end; ++next) {
    const FixedReading& f = fixed[next];
    if (f.begin < begin || f.end > end) continue;
    bounds.emplace_back(f.begin - begin, f.end - begin);
    words.push_back({f.begin - begin, f.end - begin, f.kana});
  }
  return bounds;
}

// The given stretches carried over to the plain text, in order and apart, each non-empty and
// within it.
std::vector<FixedReading> PlainFixed(std::span<const FixedReading> fixed,
                                     const NormalisedText& plain) {
  std::vector<FixedReading> out;
  for (const FixedReading& f : fixed) {
    if (f.begin >= f.end) continue;
    FixedReading g{plain.Offset(f.begin), plain.Offset(f.end), f.kana};
    if (g.begin >= g.end || g.end > plain.Text().size()) continue;
    if (!out.empty() && g.begin < out.back().end) continue;
    out.push_back(std::move(g));
  }
  return out;
}

}  // namespace

std::string KanaReadingFault(std::string_view kana) {
  if (SurelyTypeable(kana, kMaxReadingChars)) return {};
  const TypedReading typed = KeysOfReading(kana, {});
  if (!typed.untypeable.empty()) return "キーで打てない文字があります: " + typed.untypeable;
  return ReadingFault(typed.keys);
}

std::optional<std::vector<ImportedPiece>> ImportPieces(std::string_view text,
                                                       MecabAnalyser& analyser,
                                                       const ImportProgress& progress,
                                                       std::span<const FixedReading> fixed) {
  const NormalisedText plain(text);
  const std::string& shown = plain.Text();
  const std::vector<FixedReading> given = PlainFixed(fixed, plain);
  // The analyser reads the repeat marks spelled out; the pieces show them as written.
  const std::string read = SpelledRepeatMarks(shown);
  // Progress in bytes of the text given.
  auto told = [&](size_t at) {
    return shown.empty() ? text.size() : at * text.size() / shown.size();
  };
  std::vector<ImportedPiece> pieces;
  pieces.reserve(shown.size() / 48);  // a piece shows about 16 characters
  std::vector<GivenWord> givenWords;
  size_t nextGiven = 0;
  size_t lastTold = 0;
  int32_t line = 1;
  for (size_t at = 0; at < shown.size();) {
    size_t lineEnd = std::min(shown.find('\n', at), shown.size());
    if (const size_t cr = std::string_view(shown).substr(at, lineEnd - at).find('\r');
        cr != std::string_view::npos) {
      lineEnd = at + cr;
    }
    for (size_t from = at; from < lineEnd;) {
      if (progress && from >= lastTold + kProgressBytes) {
        lastTold = from;
        if (!progress(told(from), text.size())) return std::nullopt;
      }
      const size_t to = BlockEnd(shown, from, lineEnd, std::span(given).subspan(nextGiven));
      const auto bounds = GivenWithin(given, nextGiven, from, to, givenWords);
      const std::string_view block = std::string_view(read).substr(from, to - from);
      const std::vector<Morpheme> morphemes = analyser.Analyse(block, bounds);
      const std::vector<WordReading> words = ReadWords(block, morphemes, givenWords);
      CutPieces(shown, from, to, line, words, pieces);
      from = to;
    }
    // CR LF is one line break.
    at = lineEnd;
    if (at < shown.size()) at += shown.compare(at, 2, "\r\n") == 0 ? 2 : 1;
    ++line;
  }
  if (progress && !progress(text.size(), text.size())) return std::nullopt;
  return pieces;
}

std::string WordsFileText(std::span<const ImportedPiece> pieces,
                          const std::vector<VariantReplacement>& replacements, int32_t& written) {
  std::string out;
  written = 0;
  for (const ImportedPiece& piece : pieces) {
    if (piece.state == PieceState::kMissing || piece.display.empty()) continue;
    const TypedReading typed = KeysOfReading(piece.kana, replacements);
    if (!ReadingFault(typed.keys).empty()) continue;
    out += piece.display;
    out += "\r\n";
    out += typed.keys;
    out += "\r\n";
    ++written;
  }
  return out;
}

bool WriteImportedWords(const std::string& path, const std::string& wordsText, bool replace) {
  try {
    // What the game would refuse is not written.
    ParseWords(wordsText, path);
  } catch (const WordsFileError&) {
    throw TextImportError("読みの付いた文が 2 つ以上ないため、単語ファイルを作れません。");
  }
  try {
    if (!replace) return WriteNewFileAtomically(path, wordsText);
    WriteFileAtomically(path, wordsText);
    return true;
  } catch (const TextFileError& e) {
    throw TextImportError(e.what());
  }
}

}  // namespace orvanta
