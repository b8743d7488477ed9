// Words files: any bytes either load as at least two pairs with readings of printable ASCII
// (every character on a key), not too long, or are refused with WordsFileError; a loaded list
// can be typed through without leaving its words, as written and in kana input.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "common/text_file.h"
#include "common/utf8.h"
#include "words/clsWord.h"
#include "words/reading_check.h"

using namespace orvanta;

namespace {

// A fixed sequence in [0, 1) that also gives the largest value below 1, so that every index
// of the list, the last one included, can be drawn.
clsWord::Random SequenceFrom(size_t seed) {
  return [state = static_cast<uint32_t>(seed) * 2654435761u]() mutable {
    state = state * 1664525u + 1013904223u;
    if ((state >> 28) == 0) return 0.99999994f;
    return static_cast<float>(state >> 8) / 16777216.0f;
  };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<WordPair> pairs;
  try {
    pairs = ParseWords(DecodeText(std::string(bytes), "fuzz").text, "fuzz");
  } catch (const WordsFileError&) {
    return 0;
  } catch (const TextFileError&) {
    return 0;
  }
  if (pairs.size() < 2) std::abort();
  const int32_t count = static_cast<int32_t>(pairs.size());
  std::set<std::pair<std::string, std::string>> known;
  for (const WordPair& p : pairs) {
    if (p.Yomi.empty() || p.Yomi.size() > static_cast<size_t>(kMaxReadingChars)) std::abort();
    for (const char c : p.Yomi) {
      if (c < 0x20 || c > 0x7E) std::abort();
    }
    if (p.Word.find('\n') != std::string::npos || p.Yomi.find('\n') != std::string::npos) {
      std::abort();
    }
    known.emplace(p.Word, p.Yomi);
  }

  // Type the list through as a player would: every expected character of every word shown,
  // for as many words as the list holds (twice), and a wrong key now and then.
  clsWord words(std::move(pairs), SequenceFrom(size));
  if (words.Count() != count) std::abort();
  const int32_t wordsToType = 2 * words.Count();
  for (int32_t w = 0; w < wordsToType; ++w) {
    const std::string word = words.GetWord();
    const std::string yomi = words.GetYomi();
    if (!known.contains({word, yomi})) std::abort();  // never the empty spare pair
    const int32_t length = CharCount(yomi);
    for (int32_t i = 1; i <= length; ++i) {
      if (words.Cursor() != i) std::abort();
      const std::string expected = words.GetChar();
      if (expected.empty() || expected != CharAt(yomi, i)) std::abort();
      if (words.IsOkey(expected + "x")) std::abort();  // a wrong key moves nothing
      if (words.Cursor() != i) std::abort();
      if (!words.IsOkey(expected)) std::abort();
    }
    if (words.Cursor() != 1) std::abort();  // finished: the next word starts at its beginning
  }

  // The same list in kana input: each word typed through key by key, by the key the guide
  // lights (its place for a kana, its character for the rest), in no more keys than a kana has
  // strokes, the typed part of the shown reading never shrinking within a word.
  words.TypeWith(TypeKana(TypeAsWritten()));
  for (int32_t w = 0; w < wordsToType; ++w) {
    const std::string yomi = words.GetYomi();
    const int32_t shownChars = CharCount(words.Typing().Shown());
    int32_t typed = 0;
    for (int32_t keys = 0;; ++keys) {
      if (keys > 2 * static_cast<int32_t>(yomi.size())) std::abort();
      const WordTyping& typing = words.Typing();
      if (typing.TypedChars() < typed || typing.TypedChars() > shownChars) std::abort();
      typed = typing.TypedChars();
      const KeyStroke next = typing.NextStroke();
      TypedKey key;
      if (typing.ByPlace()) {
        if (next.key == nullptr) std::abort();  // a kana always has its key
        key.key = {next.key->index, next.shift != kNoShift};
      } else {
        const std::string c = words.GetChar();
        size_t at = 0;
        key.ch = NextCodePoint(c, at);
      }
      if (!words.IsOkey(key)) std::abort();
      if (words.Cursor() == 1) break;
    }
  }
  return 0;
}
