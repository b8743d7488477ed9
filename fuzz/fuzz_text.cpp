// Text decoding: any bytes decode or are refused; UTF-8 always comes back byte for byte.
#include <cstdlib>
#include <string>

#include "common/text_file.h"
#include "common/utf8.h"

using namespace orvanta;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TextFileContent content;
  try {
    content = DecodeText(std::string(bytes), "fuzz");
  } catch (const TextFileError&) {
    return 0;
  }
  if (!IsValidUtf8(content.text)) std::abort();
  if (content.encoding == TextEncoding::Utf8 && EncodeText(content, "fuzz") != bytes) {
    std::abort();
  }
  (void)SplitLines(content.text);
  return 0;
}
