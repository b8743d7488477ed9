// Romaji variants: ReplaceVariant ends whatever its arguments, and rewriting any words text
// with any chosen variants keeps its pairs and display lines, or refuses the text.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/text_file.h"
#include "romaji/romaji_variants.h"
#include "setup_dialog/words_rewrite.h"
#include "words/clsWord.h"

using namespace orvanta;

namespace {

std::vector<std::string> Lines(std::string_view text) { return SplitLines(text); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const std::string from = in.ConsumeRandomLengthString(8);
  const std::string to = in.ConsumeRandomLengthString(8);
  std::vector<std::string> chosen;
  for (int i = 0; i < kVariantCount; ++i) chosen.push_back(in.ConsumeRandomLengthString(6));
  const std::string text = in.ConsumeRemainingBytesAsString();

  (void)ReplaceVariant(text, from, to);  // must end; the fuzzer's timeout catches a hang

  std::string rewritten;
  try {
    rewritten = RewriteWordsText(text, ReplacementsFor(chosen), "fuzz");
  } catch (const WordsFileError&) {
    return 0;
  }
  const std::vector<std::string> before = Lines(text), after = Lines(rewritten);
  if (before.size() != after.size()) std::abort();
  for (size_t i = 0; i < before.size(); i += 2) {
    if (before[i] != after[i]) std::abort();  // display lines kept
    if (before[i + 1] == before[i] && after[i + 1] != before[i + 1]) std::abort();  // Latin kept
  }
  return 0;
}
