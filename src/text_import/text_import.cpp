#include "text_import/text_import.h"

#include <cstdint>

#include "common/text_file.h"
#include "common/utf8.h"
#include "text_import/import_error.h"
#include "text_import/kana_text.h"
#include "text_import/sentences.h"
#include "text_import/word_readings.h"
#include "words/clsWord.h"
#include "words/reading_check.h"

namespace orvanta {
namespace {

// MeCab is given at most this much of a sentence at a time (a text without punctuation can be
// one long line).
constexpr size_t kMaxChunkBytes = 8192;
// Progress is told after about this much text.
constexpr size_t kProgressBytes = 16384;

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kIdeographicSpace = "\u3000";
  for (;;) {
    if (text.starts_with(' ') || text.starts_with('\t')) {
      text.remove_prefix(1);
    } else if (text.starts_with(kIdeographicSpace)) {
      text.remove_prefix(kIdeographicSpace.size());
    } else if (text.ends_with(' ') || text.ends_with('\t')) {
      text.remove_suffix(1);
    } else if (text.ends_with(kIdeographicSpace)) {
      text.remove_suffix(kIdeographicSpace.size());
    } else {
      return text;
    }
  }
}

// The end of the character boundary at or before `at`, no earlier than `from` + 1 character.
size_t ChunkEnd(std::string_view text, size_t from, size_t at) {
  if (at >= text.size()) return text.size();
  // A blank is the best place; else any character boundary.
  const size_t blank = text.rfind(' ', at);
  if (blank != std::string_view::npos && blank > from + kMaxChunkBytes / 2) return blank + 1;
  while (at > from + 1 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
  return at;
}

// The words of a sentence, analysed in chunks that MeCab takes comfortably.
std::vector<WordReading> ReadSentence(std::string_view text, const Sentence& s,
                                      MecabAnalyser& analyser) {
  std::vector<WordReading> words;
  for (size_t from = s.begin; from < s.typedEnd;) {
    const size_t to = ChunkEnd(text, from, std::min(s.typedEnd, from + kMaxChunkBytes));
    const std::string_view chunk = text.substr(from, to - from);
    const std::vector<Morpheme> morphemes = analyser.Analyse(chunk);
    for (WordReading& w : ReadWords(chunk, morphemes)) {
      w.begin += from;
      w.end += from;
      words.push_back(std::move(w));
    }
    from = to;
  }
  return words;
}

class PieceCutter {
 public:
  PieceCutter(std::string_view text, const Sentence& sentence, std::vector<WordReading> words,
              std::vector<ImportedPiece>& out)
      : m_Text(text), m_Sentence(sentence), m_Words(std::move(words)), m_Out(out) {}

  // Cuts the sentence into as few pieces as keep each within kMaxPieceKana, cutting only
  // before a phrase where that is enough, and of those cuttings takes the one with pieces of
  // the most even length (the least sum of squared lengths).
  void Run() {
    const size_t n = m_Words.size();
    if (Count(0, n) <= kMaxPieceKana) {
      Emit(0, n, true);
      return;
    }
    constexpr int64_t kPiece = 10'000;            // more than evenness can save
    constexpr int64_t kWithinPhrase = 1'000'000;  // more than any number of pieces
    constexpr int64_t kNone = INT64_MAX;
    std::vector<int64_t> best(n + 1, kNone);  // the least cost of cutting the first j words
    std::vector<size_t> from(n + 1, 0);
    best[0] = 0;
    for (size_t j = 1; j <= n; ++j) {
      const int64_t cut = j == n || m_Words[j].phraseStart ? 0 : kWithinPhrase;
      int32_t length = 0;
      for (size_t i = j; i-- > 0;) {
        length += Length(i);
        // A word longer than a piece stands alone.
        if (length > kMaxPieceKana && i + 1 < j) break;
        if (best[i] == kNone || length == 0) continue;
        const int64_t cost = best[i] + kPiece + int64_t{length} * length + cut;
        if (cost < best[j]) {
          best[j] = cost;
          from[j] = i;
        }
      }
    }
    // Marks after the last word to type go with the last piece.
    size_t end = n;
    while (end > 0 && best[end] == kNone) --end;
    std::vector<size_t> starts;
    for (size_t j = end; j > 0; j = from[j]) starts.push_back(from[j]);
    for (size_t k = starts.size(); k-- > 0;) {
      Emit(starts[k], k == 0 ? n : starts[k - 1], k == 0);
    }
  }

 private:
  int32_t Length(size_t i) const {
    return m_Words[i].kind == ReadingKind::kUntyped ? 0 : CharCount(m_Words[i].kana);
  }

  int32_t Count(size_t from, size_t to) const {
    int32_t n = 0;
    for (size_t k = from; k < to; ++k) n += Length(k);
    return n;
  }

  void Emit(size_t from, size_t to, bool last) {
    const size_t begin = from == 0 ? m_Sentence.begin : m_Words[from].begin;
    const size_t end = last ? m_Sentence.end : m_Words[to].begin;
    const std::string_view display = Trimmed(m_Text.substr(begin, end - begin));
    if (Count(from, to) == 0) {
      // Marks left over at the end of a sentence go with the piece before them.
      if (last && m_Emitted > 0 && !display.empty()) {
        ImportedPiece& previous = m_Out.back();
        previous.display = Trimmed(m_Text.substr(m_PreviousBegin, end - m_PreviousBegin));
      }
      return;
    }
    ImportedPiece piece;
    piece.display = display;
    piece.line = m_Sentence.line;
    bool ascii = true;
    std::string missing;
    std::string guessed;
    for (size_t k = from; k < to; ++k) {
      const WordReading& w = m_Words[k];
      if (w.kind == ReadingKind::kUntyped) continue;
      piece.kana += w.kana;
      ascii = ascii && IsAsciiOnly(w.kana);
      const std::string_view written = m_Text.substr(w.begin, w.end - w.begin);
      if (w.kind == ReadingKind::kMissing) {
        if (!missing.empty()) missing += "、";
        missing += written;
      } else if (w.kind == ReadingKind::kGuess) {
        if (!guessed.empty()) guessed += "、";
        guessed += std::string(written) + "→" + w.kana;
      }
    }
    // Latin text is typed as it stands, its punctuation too, so that the reading equals the
    // display text (which the words-file rewrite leaves alone).
    if (ascii && IsAsciiOnly(piece.display)) piece.kana = piece.display;
    if (!missing.empty()) {
      piece.state = PieceState::kMissing;
      piece.note = "読みのない語: " + missing;
    } else if (std::string fault = KanaReadingFault(piece.kana); !fault.empty()) {
      piece.state = PieceState::kMissing;
      piece.note = std::move(fault);
    } else if (!guessed.empty()) {
      piece.state = PieceState::kGuess;
      piece.note = "推測した読み: " + guessed;
    }
    m_PreviousBegin = begin;
    ++m_Emitted;
    m_Out.push_back(std::move(piece));
  }

  std::string_view m_Text;
  const Sentence& m_Sentence;
  std::vector<WordReading> m_Words;
  std::vector<ImportedPiece>& m_Out;
  size_t m_PreviousBegin = 0;
  int m_Emitted = 0;
};

}  // namespace

std::string KanaReadingFault(std::string_view kana) {
  const TypedReading typed = KeysOfReading(kana, {});
  if (!typed.untypeable.empty()) return "キーで打てない文字があります: " + typed.untypeable;
  return ReadingFault(typed.keys);
}

std::optional<std::vector<ImportedPiece>> ImportPieces(std::string_view text,
                                                       MecabAnalyser& analyser,
                                                       const ImportProgress& progress,
                                                       std::span<const FixedReading> /*fixed*/) {
  std::vector<ImportedPiece> pieces;
  size_t told = 0;
  for (const Sentence& s : SplitSentences(text)) {
    if (progress && s.begin >= told + kProgressBytes) {
      told = s.begin;
      if (!progress(told, text.size())) return std::nullopt;
    }
    PieceCutter(text, s, ReadSentence(text, s, analyser), pieces).Run();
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
