// Importing a text: any bytes are refused with TextImportError or cut into pieces, in text
// order, each with something to type and a shown text of bounded length, and no kana of the
// text left out of a reading shown as certain; the words file made of them loads in the game.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/utf8.h"
#include "romaji/romaji_variants.h"
#include "text_import/import_error.h"
#include "text_import/import_source.h"
#include "text_import/testing/kept_kana.h"
#include "text_import/text_import.h"
#include "words/clsWord.h"

using namespace orvanta;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static MecabAnalyser analyser;
  std::string text;
  try {
    text = DecodeImportText(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
  } catch (const TextImportError&) {
    return 0;
  }
  const auto pieces = ImportPieces(text, analyser);
  if (!pieces) std::abort();
  int32_t line = 0;
  for (const ImportedPiece& p : *pieces) {
    if (p.line < line || p.display.empty() || p.kana.empty()) std::abort();
    line = p.line;
    if (!IsValidUtf8(p.display) || !IsValidUtf8(p.kana)) std::abort();
    const int32_t kana = CharCount(p.kana);
    const int32_t limit = std::max(kana, 2 * kMaxPieceKana) + kMaxPieceMarks;
    if (CharCount(p.display) > limit) std::abort();
    if (p.state == PieceState::kRead && !testing::KeepsEveryKana(p.display, p.kana)) std::abort();
    if (p.state != PieceState::kGuess && !p.alternatives.empty()) std::abort();
  }
  int32_t written = 0;
  const std::string words = WordsFileText(*pieces, ReplacementsFor({}), written);
  if (written >= 2)
    ParseWords(words, "fuzz");  // throws, and the fuzzer stops, when it would not load
  return 0;
}
