// The words files shipped with the program: they load, they are long enough, and their
// readings are typeable keys spelled with the starting romaji spellings, so that the
// settings dialog can rewrite them to the player's choice.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "common/modCommon.h"
#include "common/program_files.h"
#include "common/text_file.h"
#include "romaji/reading_parser.h"
#include "words/clsWord.h"

namespace orvanta {
namespace {

TEST(WordsFiles, EveryLevelLoadsWithTypeableReadingsInTheStartingSpellings) {
  const std::regex typeable("[a-z-]+");
  for (int level = 1; level <= kLevelCount; ++level) {
    const std::string path = std::string(ORVANTA_WORDS_DATA_DIR) + "/" + WordsFileName(level);
    const TextFileContent content = ReadTextFile(path);
    const std::vector<WordPair> pairs = ParseWords(content.text, path);
    EXPECT_GE(pairs.size(), 150u) << path;
    std::set<std::string> displays;
    for (const WordPair& p : pairs) {
      EXPECT_TRUE(displays.insert(p.Word).second) << path << ": " << p.Word << " twice";
      if (p.Yomi == p.Word) continue;  // Latin text, typed as shown
      EXPECT_TRUE(std::regex_match(p.Yomi, typeable)) << path << ": " << p.Yomi;
      EXPECT_TRUE(UsesOnlyPreferredSpellings(p.Yomi)) << path << ": " << p.Yomi;
    }
  }
}

}  // namespace
}  // namespace orvanta
