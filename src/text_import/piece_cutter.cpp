#include "text_import/piece_cutter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "common/utf8.h"
#include "text_import/kana_text.h"
#include "text_import/punctuation.h"

namespace orvanta {
namespace {

// A run of marks longer than this is shown with only kKeptMarks of it on each side.
constexpr int32_t kMaxRunMarks = kMaxPieceMarks / 2;
constexpr int32_t kKeptMarks = kMaxRunMarks / 2;
// A piece of fewer keys than this is short: it joins a neighbour where it can.
constexpr int32_t kShortKeys = 8;
// The most other readings a piece offers.
constexpr size_t kMaxAlternatives = 5;

// What cutting between two words costs, by what stands between them; a cut where the text
// has a sentence end, a comma or a quotation gains. A short piece costs more than any of these
// gains, and less than a cut within a sentence, so short pieces join their neighbours before a
// sentence is cut anywhere else; evenness (the square of a piece's length, at most
// kMaxPieceKana²) decides between cuttings of the same count.
constexpr int64_t kSentenceCut = -1'000;
constexpr int64_t kCommaCut = -800;
constexpr int64_t kQuoteCut = -600;
constexpr int64_t kShortPiece = 5'000;
constexpr int64_t kBlankCut = 5'000;
constexpr int64_t kPhraseCut = 10'000;
constexpr int64_t kWordCut = 1'000'000;
constexpr int64_t kNoCut = std::numeric_limits<int64_t>::max();

// About how many keys type a reading: two for most kana, one for a vowel, a small kana, っ, ー
// or an ASCII character.
int32_t EstimatedKeys(std::string_view kana) {
  int32_t keys = 0;
  for (size_t at = 0; at < kana.size();) {
    switch (NextCodePoint(kana, at)) {
      case U'あ':
      case U'い':
      case U'う':
      case U'え':
      case U'お':
      case U'ぁ':
      case U'ぃ':
      case U'ぅ':
      case U'ぇ':
      case U'ぉ':
      case U'ゃ':
      case U'ゅ':
      case U'ょ':
      case U'っ':
      case U'ー':
        keys += 1;
        break;
      default:
        keys += static_cast<unsigned char>(kana[at - 1]) < 0x80 ? 1 : 2;
    }
  }
  return keys;
}

bool IsLatinLetterOrDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The text between two words (or before the first, after the last) and where it parts.
struct MarkRun {
  size_t begin = 0;  // byte offsets into the text
  size_t end = 0;
  // The piece before a cut here ends at `before`, the one after begins at `after`; the same
  // place but for a run too long to show, whose middle no piece shows.
  size_t before = 0;
  size_t after = 0;
  int32_t beforeMarks = 0;  // characters of the run in the piece before, and in the one after
  int32_t afterMarks = 0;
  int32_t marks = 0;  // all its characters
  bool tooLong = false;
  bool blank = false;
  int64_t cut = kPhraseCut;  // the cost of a cut here, by what the run holds
};

MarkRun RunOf(std::string_view text, size_t begin, size_t end, bool lineEnd) {
  MarkRun run;
  run.begin = begin;
  run.end = end;
  if (begin == end) {
    // Two words side by side.
    run.before = run.after = begin;
    return run;
  }
  bool stop = false;
  bool comma = false;
  bool quote = false;
  size_t firstOpening = end;
  int32_t beforeOpening = -1;                   // characters before the first opening mark
  size_t afterKept = end;                       // the end of the first kKeptMarks characters
  std::array<size_t, kKeptMarks> lastStarts{};  // where the last kKeptMarks characters begin
  for (size_t at = begin; at < end;) {
    lastStarts[static_cast<size_t>(run.marks % kKeptMarks)] = at;
    const size_t start = at;
    const char32_t c = NextCodePoint(text, at);
    ++run.marks;
    if (run.marks == kKeptMarks) afterKept = at;
    if (c < 0x80 && IsSentenceStop(c)) {
      // An ASCII stop ends a sentence only before a blank or the end (3.14 is one word).
      if (at == end) {
        stop = stop || lineEnd;
      } else {
        size_t next = at;
        const char32_t after = NextCodePoint(text, next);
        stop = stop || IsBlank(after) || IsClosingMark(after) || IsSentenceStop(after);
      }
    } else if (IsSentenceStop(c)) {
      stop = true;
    }
    comma = comma || IsComma(c);
    run.blank = run.blank || IsBlank(c);
    if (IsOpeningMark(c) && beforeOpening < 0) {
      firstOpening = start;
      beforeOpening = run.marks - 1;
    }
    quote = quote || IsQuotationMark(c);
  }
  if (stop) {
    run.cut = kSentenceCut;
  } else if (comma) {
    run.cut = kCommaCut;
  } else if (quote) {
    run.cut = kQuoteCut;
  } else if (run.blank) {
    run.cut = kBlankCut;
  }
  run.tooLong = run.marks > kMaxRunMarks;
  if (run.tooLong) {
    run.before = afterKept;
    // The oldest of the last kKeptMarks starts.
    run.after = lastStarts[static_cast<size_t>(run.marks % kKeptMarks)];
    run.beforeMarks = kKeptMarks;
    run.afterMarks = kKeptMarks;
    return run;
  }
  // An opening mark and what follows it begin the next piece; the rest ends the one before.
  run.before = run.after = firstOpening;
  run.beforeMarks = beforeOpening < 0 ? run.marks : beforeOpening;
  run.afterMarks = run.marks - run.beforeMarks;
  return run;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty()) {
    size_t at = 0;
    if (!IsBlank(NextCodePoint(text, at))) break;
    text.remove_prefix(at);
  }
  while (!text.empty()) {
    size_t start = text.size() - 1;
    while (start > 0 && IsUtf8Continuation(text[start])) --start;
    size_t at = start;
    if (!IsBlank(NextCodePoint(text, at))) break;
    text.remove_suffix(text.size() - start);
  }
  return text;
}

class Cutter {
 public:
  Cutter(std::string_view text, size_t begin, size_t end, int32_t line,
         std::span<const WordReading> words, std::vector<ImportedPiece>& out)
      : m_Text(text), m_Begin(begin), m_Line(line), m_Out(out) {
    for (const WordReading& w : words) {
      if (w.kind != ReadingKind::kUntyped && !w.kana.empty()) m_Typed.push_back(&w);
    }
    // The runs between the words to type; the first and the last go whole with their piece.
    size_t from = begin;
    for (size_t k = 0; k <= m_Typed.size(); ++k) {
      const size_t to = k < m_Typed.size() ? begin + m_Typed[k]->begin : end;
      MarkRun run = RunOf(text, from, to, k == m_Typed.size());
      if (k == 0 && !run.tooLong) run.after = run.begin, run.afterMarks = run.marks;
      if (k == m_Typed.size() && !run.tooLong) run.before = run.end, run.beforeMarks = run.marks;
      m_Runs.push_back(run);
      if (k < m_Typed.size()) {
        from = begin + m_Typed[k]->end;
        m_Kana.push_back(CharCount(m_Typed[k]->kana));
        m_Keys.push_back(EstimatedKeys(m_Typed[k]->kana));
      }
    }
  }

  void Run() {
    const size_t n = m_Typed.size();
    if (n == 0) return;                        // marks alone make no piece
    std::vector<int64_t> best(n + 1, kNoCut);  // the least cost of cutting the first j words
    std::vector<size_t> from(n + 1, 0);
    best[0] = 0;
    for (size_t j = 1; j <= n; ++j) {
      int32_t kana = 0;
      int32_t keys = 0;
      int32_t marks = m_Runs[j].beforeMarks;
      for (size_t i = j; i-- > 0;) {
        kana += m_Kana[i];
        keys += m_Keys[i];
        if (i + 1 < j) marks += m_Runs[i + 1].marks;
        // A word longer than a piece stands alone; a run too long to show parts the pieces.
        if (i + 1 < j && (kana > kMaxPieceKana || m_Runs[i + 1].tooLong)) break;
        if (i + 1 < j && marks + m_Runs[i].afterMarks > kMaxPieceMarks) break;
        if (best[i] == kNoCut) continue;
        int64_t cost = best[i] + int64_t{kana} * kana;
        if (keys < kShortKeys) cost += kShortPiece;
        if (i > 0) cost += CutCost(i);
        if (cost < best[j]) {
          best[j] = cost;
          from[j] = i;
        }
      }
    }
    std::vector<size_t> starts;
    for (size_t j = n; j > 0; j = from[j]) starts.push_back(from[j]);
    for (size_t k = starts.size(); k-- > 0;) Emit(starts[k], k == 0 ? n : starts[k - 1]);
  }

 private:
  // What cutting before word i costs: a quotation's end is no place to cut before a word that
  // belongs to what comes before it (「…」と言った).
  int64_t CutCost(size_t i) const {
    const MarkRun& run = m_Runs[i];
    const bool natural = run.cut == kSentenceCut || run.cut == kCommaCut ||
                         (run.cut == kQuoteCut && (run.afterMarks > 0 || m_Typed[i]->phraseStart));
    if (natural || run.cut == kBlankCut) return run.cut;
    return m_Typed[i]->phraseStart ? kPhraseCut : kWordCut;
  }

  void Emit(size_t from, size_t to) {
    ImportedPiece piece;
    const size_t begin = m_Runs[from].after;
    const size_t end = m_Runs[to].before;
    piece.display = Trimmed(m_Text.substr(begin, end - begin));
    piece.line = m_Line;
    std::string missing;
    std::string numbers;
    std::string guessed;
    std::vector<std::pair<size_t, const WordReading*>> doubts;  // where in kana, and the word
    for (size_t k = from; k < to; ++k) {
      const WordReading& w = *m_Typed[k];
      // Blanks between Latin words are typed.
      if (k > from && m_Runs[k].blank && !piece.kana.empty() &&
          IsLatinLetterOrDigit(piece.kana.back()) && IsLatinLetterOrDigit(w.kana.front())) {
        piece.kana += ' ';
      }
      const std::string_view written = m_Text.substr(m_Begin + w.begin, w.end - w.begin);
      if (w.kind == ReadingKind::kMissing) {
        std::string& list = w.number ? numbers : missing;
        if (!list.empty()) list += "、";
        list += written;
      } else if (w.kind == ReadingKind::kGuess) {
        if (!guessed.empty()) guessed += "、";
        guessed += std::string(written) + "→" + w.kana;
        doubts.emplace_back(piece.kana.size(), &w);
      }
      piece.kana += w.kana;
    }
    if (!missing.empty() || !numbers.empty()) {
      piece.state = PieceState::kMissing;
      if (!missing.empty()) piece.note = "読みのない語: " + missing;
      if (!numbers.empty()) {
        piece.note += (piece.note.empty() ? "" : "、") + std::string("読めない数: ") + numbers;
      }
    } else if (std::string fault = KanaReadingFault(piece.kana); !fault.empty()) {
      piece.state = PieceState::kMissing;
      piece.note = std::move(fault);
    } else if (!guessed.empty()) {
      piece.state = PieceState::kGuess;
      piece.note = "推測した読み: " + guessed;
      for (const auto& [at, word] : doubts) {
        for (const std::string& other : word->alternatives) {
          if (piece.alternatives.size() == kMaxAlternatives) break;
          std::string alternative = piece.kana;
          alternative.replace(at, word->kana.size(), other);
          piece.alternatives.push_back(std::move(alternative));
        }
      }
    }
    m_Out.push_back(std::move(piece));
  }

  std::string_view m_Text;
  size_t m_Begin;
  int32_t m_Line;
  std::vector<ImportedPiece>& m_Out;
  std::vector<const WordReading*> m_Typed;  // the words to type
  std::vector<MarkRun> m_Runs;              // m_Runs[k]: the run before m_Typed[k]
  std::vector<int32_t> m_Kana;              // each word's length in kana
  std::vector<int32_t> m_Keys;              // and about how many keys type it
};

}  // namespace

void CutPieces(std::string_view text, size_t begin, size_t end, int32_t line,
               std::span<const WordReading> words, std::vector<ImportedPiece>& out) {
  Cutter(text, begin, end, line, words, out).Run();
}

}  // namespace orvanta
