#include "setup_dialog/words_rewrite.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/text_file.h"
#include "common/utf8.h"
#include "words/clsWord.h"
#include "words/reading_check.h"

namespace orvanta {
namespace {

bool IsLatinText(std::string_view display) {
  return std::all_of(display.begin(), display.end(), IsPrintableAscii);
}

}  // namespace

std::string RewriteWordsText(std::string_view text,
                             const std::vector<VariantReplacement>& replacements,
                             const std::string& name) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  std::string reading;
  ForEachWordPair(text, name, [&](std::string_view display, std::string_view line, int32_t) {
    out += display;
    out += "\r\n";
    // Latin text is typed as it stands, whatever the spellings of kana.
    if (line == display || IsLatinText(display)) {
      out += line;
    } else {
      reading.assign(line);
      ApplyReplacements(reading, replacements);
      // Longer spellings must not push a reading that loads beyond the longest a reading may
      // be (the replacements write letters only, so only the length can spoil it).
      const bool tooLong =
          reading.size() > static_cast<size_t>(kMaxReadingChars) && ReadingFault(line).empty();
      out += tooLong ? line : std::string_view(reading);
    }
    out += "\r\n";
  });
  return out;
}

void RewriteWordsFile(const std::string& path, const std::vector<std::string>& chosen) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    throw WordsFileError(path + ": 単語ファイルが見つかりません");
  }
  const std::vector<VariantReplacement> replacements = ReplacementsFor(chosen);
  try {
    // Read, rewritten and replaced in one turn of the folder's writers: a words file another
    // writer (an import) saves meanwhile is rewritten after it is saved, never overwritten with
    // the older words. The replacement goes through the temporary file "<file>.temp", which a
    // leftover of an earlier attempt may hold.
    UpdateFileAtomically(
        path, kMaxTextFileBytes,
        [&](const std::optional<std::string>& bytes) -> std::optional<std::string> {
          if (!bytes) throw WordsFileError(path + ": 単語ファイルが見つかりません");
          TextFileContent content = DecodeText(*bytes, path);
          content.text = RewriteWordsText(content.text, replacements, path);
          return EncodeText(content, path);
        });
  } catch (const TextFileError& e) {
    throw WordsFileError(e.what());
  }
}

}  // namespace orvanta
