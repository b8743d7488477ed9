/*
 * Checks ParseCommandLine by itself, from argument lists to the mode and fields it returns. The
 * tests follow its outcomes: lines left to the toolkit, lines that import, export or ask for help,
 * and lines refused with a message. No file named here needs to exist, as the parser only copies
 * the names.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

using Mode = CommandLine::Mode;

// The last list shows that a flag takes no value: if "-reverse" swallowed "-qwindowgeometry",
// "640x480" would be left over and refused.
TEST(CommandLine, StartsTheGameWithNothingOrTheToolkitsOwnOptions) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{},
                                             {"-platform", "offscreen"},
                                             {"--platform", "xcb"},
                                             {"-style=fusion"},
                                             {"-reverse", "-qwindowgeometry", "640x480"}}) {
    EXPECT_EQ(ParseCommandLine(args).mode, Mode::kGame) << ::testing::PrintToString(args);
  }
}

TEST(CommandLine, ReadsAnImport) {
  CommandLine line = ParseCommandLine({"--import-text", "a.txt"});
  EXPECT_EQ(line.mode, Mode::kImport);
  EXPECT_EQ(line.textFile, "a.txt");
  EXPECT_FALSE(line.wordsFile);
  EXPECT_FALSE(line.replace);

  // Options may come before --import-text, and "-" is kept as a plain value although it starts
  // with a dash.
  line = ParseCommandLine({"--replace", "--output", "w.txt", "--import-text", "-"});
  EXPECT_EQ(line.mode, Mode::kImport);
  EXPECT_EQ(line.textFile, "-");
  EXPECT_EQ(line.wordsFile, "w.txt");
  EXPECT_TRUE(line.replace);

  // For the import window: the pieces told on standard output, the text maybe from standard
  // input.
  line =
      ParseCommandLine({"--import-text", "-", "--pieces", "--text-name", "クリップボードの文章"});
  EXPECT_EQ(line.mode, Mode::kImport);
  EXPECT_TRUE(line.pieces);
  EXPECT_EQ(line.textName, "クリップボードの文章");
  EXPECT_FALSE(ParseCommandLine({"--import-text", "a.txt"}).pieces);

  EXPECT_EQ(ParseCommandLine({"--help"}).mode, Mode::kHelp);

  line = ParseCommandLine({"--export-records", "/tmp/out"});
  EXPECT_EQ(line.mode, Mode::kExport);
  EXPECT_EQ(line.exportFolder, "/tmp/out");
}

TEST(CommandLine, AnythingElseIsAnErrorThatSaysWhat) {
  // `says` is only a part of the message, enough to tell which check refused the line while the
  // wording around it stays free.
  struct Case {
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {{"--frobnicate"}, "--frobnicate"},
      {{"words.txt"}, "words.txt"},
      {{"--import-text"}, "--import-text の後に"},
      {{"--import-text", "a", "--output"}, "--output の後に"},
      {{"--output", "w.txt"}, "--import-text で"},
      {{"--replace"}, "--import-text で"},
      {{"--import-text", "a", "--import-text", "b"}, "二度"},
      {{"--import-text", "a", "-platform", "offscreen"}, "-platform"},
      {{"--import-text", "a", "--pieces", "--output", "w.txt"}, "--output"},
      {{"--import-text", "a", "--pieces", "--replace"}, "--replace"},
      {{"--import-text", "a", "--text-name", "n"}, "--pieces と"},
      {{"--import-text", "-", "--pieces", "--text-name"}, "--text-name の後に"},
      {{"--export-records"}, "フォルダ名をひとつだけ"},
      {{"--export-records", "a", "b"}, "フォルダ名をひとつだけ"},
      {{"--import-text", "a", "--export-records", "b"}, "--export-records"},
  };
  // The cases reach different checks. "--output w.txt" counts as an import and fails for want of a
  // text; "-platform", fine for a game, is unknown in an import; the last case already fails at
  // the export check, before its import options are read.
  for (const Case& c : cases) {
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.mode, Mode::kError) << c.says;
    EXPECT_NE(line.error.find(c.says), std::string::npos) << line.error;
  }
}

}  // namespace
}  // namespace orvanta
