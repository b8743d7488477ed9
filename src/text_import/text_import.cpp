#include "text_import/text_import.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <iterator>
#include <memory>
#include <mutex>
#include <thread>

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

// A text of this size or more is read on several threads, at most kMaxThreads, in parts of
// about kPartBytes: a part is the unit of work a thread takes.
constexpr size_t kParallelBytes = 128 << 10;
constexpr unsigned kMaxThreads = 4;
constexpr size_t kPartBytes = 32 << 10;
// While the threads read, progress is told this often.
constexpr auto kProgressEvery = std::chrono::milliseconds(10);

// What every block of a text is read from: the text as shown, the same with the repeat marks
// spelled out for the analyser, and the stretches whose reading is given.
struct Work {
  std::string_view shown;
  std::string_view read;
  std::span<const FixedReading> given;
};

// A part of a line that the analyser takes at once.
struct Block {
  size_t begin = 0;
  size_t end = 0;
  int32_t line = 0;
};

// The blocks of a text, in order: each line whole, a long one cut by BlockEnd. CR LF is one
// line break.
std::vector<Block> BlocksOf(std::string_view shown, std::span<const FixedReading> given) {
  std::vector<Block> blocks;
  size_t nextGiven = 0;
  int32_t line = 1;
  for (size_t at = 0; at < shown.size(); ++line) {
    size_t lineEnd = std::min(shown.find('\n', at), shown.size());
    if (const size_t cr = shown.substr(at, lineEnd - at).find('\r'); cr != std::string_view::npos) {
      lineEnd = at + cr;
    }
    for (size_t from = at; from < lineEnd;) {
      while (nextGiven < given.size() && given[nextGiven].end <= from) ++nextGiven;
      const size_t to = BlockEnd(shown, from, lineEnd, given.subspan(nextGiven));
      blocks.push_back({from, to, line});
      from = to;
    }
    at = lineEnd;
    if (at < shown.size()) at += shown.substr(at, 2) == "\r\n" ? 2 : 1;
  }
  return blocks;
}

// Reads one block and appends its pieces.
void ReadBlock(const Work& work, const Block& b, MecabAnalyser& analyser,
               std::vector<ImportedPiece>& out) {
  size_t nextGiven = static_cast<size_t>(
      std::lower_bound(work.given.begin(), work.given.end(), b.begin,
                       [](const FixedReading& f, size_t at) { return f.end <= at; }) -
      work.given.begin());
  std::vector<GivenWord> givenWords;
  const auto bounds = GivenWithin(work.given, nextGiven, b.begin, b.end, givenWords);
  const std::string_view block = work.read.substr(b.begin, b.end - b.begin);
  const std::vector<Morpheme> morphemes = analyser.Analyse(block, bounds);
  const std::vector<WordReading> words = ReadWords(block, morphemes, givenWords);
  CutPieces(work.shown, b.begin, b.end, b.line, words, out);
}

// Reads the blocks on several threads, each with an analyser of its own, in parts taken in
// turn; this thread tells the progress and puts the pieces together in text order. False when
// `tell` stopped the work.
bool ReadInParallel(const Work& work, std::span<const Block> blocks, MecabAnalyser& analyser,
                    const std::function<bool(size_t)>& tell, std::vector<ImportedPiece>& pieces) {
  // The parts: runs of whole blocks of about kPartBytes.
  std::vector<std::pair<size_t, size_t>> parts;  // [first block, last block)
  for (size_t i = 0; i < blocks.size();) {
    const size_t first = i;
    while (i < blocks.size() && blocks[i].end - blocks[first].begin < kPartBytes) ++i;
    if (i == first) ++i;
    parts.emplace_back(first, i);
  }
  const unsigned threads = std::min<unsigned>({std::max(1u, std::thread::hardware_concurrency()),
                                               kMaxThreads, static_cast<unsigned>(parts.size())});
  std::vector<std::unique_ptr<MecabAnalyser>> siblings;
  for (unsigned t = 1; t < threads; ++t) siblings.push_back(analyser.Sibling());

  std::vector<std::vector<ImportedPiece>> read(parts.size());
  std::atomic<size_t> nextPart = 0;
  std::atomic<size_t> bytesDone = 0;
  std::atomic<bool> stop = false;
  std::mutex mutex;
  std::condition_variable changed;
  size_t running = threads;
  std::exception_ptr failure;
  auto readParts = [&](MecabAnalyser& mine) {
    try {
      for (size_t p; !stop && (p = nextPart++) < parts.size();) {
        for (size_t i = parts[p].first; i < parts[p].second && !stop; ++i) {
          ReadBlock(work, blocks[i], mine, read[p]);
          bytesDone += blocks[i].end - blocks[i].begin;
        }
      }
    } catch (...) {
      const std::lock_guard lock(mutex);
      if (!failure) failure = std::current_exception();
      stop = true;
    }
    const std::lock_guard lock(mutex);
    --running;
    changed.notify_all();
  };
  std::vector<std::thread> workers;
  workers.emplace_back(readParts, std::ref(analyser));
  for (auto& sibling : siblings) workers.emplace_back(readParts, std::ref(*sibling));
  {
    std::unique_lock lock(mutex);
    while (running > 0) {
      changed.wait_for(lock, kProgressEvery);
      if (running == 0 || stop) continue;
      lock.unlock();
      if (!tell(bytesDone)) stop = true;
      lock.lock();
    }
  }
  for (std::thread& w : workers) w.join();
  if (failure) std::rethrow_exception(failure);
  if (stop) return false;
  size_t count = 0;
  for (const auto& part : read) count += part.size();
  pieces.reserve(count);
  for (auto& part : read) std::move(part.begin(), part.end(), std::back_inserter(pieces));
  return true;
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
  const Work work{shown, read, given};
  const std::vector<Block> blocks = BlocksOf(shown, given);
  // Progress in bytes of the text given.
  auto tell = [&](size_t at) {
    return !progress ||
           progress(shown.empty() ? text.size() : at * text.size() / shown.size(), text.size());
  };
  std::vector<ImportedPiece> pieces;
  if (shown.size() >= kParallelBytes) {
    if (!ReadInParallel(work, blocks, analyser, tell, pieces)) return std::nullopt;
  } else {
    pieces.reserve(shown.size() / 48);  // a piece shows about 16 characters
    size_t told = 0;
    for (const Block& b : blocks) {
      if (b.begin >= told + kProgressBytes) {
        told = b.begin;
        if (!tell(told)) return std::nullopt;
      }
      ReadBlock(work, b, analyser, pieces);
    }
  }
  if (!tell(shown.size())) return std::nullopt;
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
