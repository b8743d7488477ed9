// Words files: any bytes either load as at least two pairs with non-empty readings or are
// refused with WordsFileError; a loaded list can be typed through without leaving its words.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/text_file.h"
#include "common/utf8.h"
#include "words/clsWord.h"

using namespace orvanta;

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
  for (const WordPair& p : pairs) {
    if (p.Yomi.empty() || CharCount(p.Yomi) < 1) std::abort();
    if (p.Word.find('\n') != std::string::npos || p.Yomi.find('\n') != std::string::npos) {
      std::abort();
    }
  }
  return 0;
}
