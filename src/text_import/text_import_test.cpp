#include "text_import/text_import.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "common/testing/temp_dir.h"
#include "common/utf8.h"
#include "text_import/import_error.h"
#include "text_import/import_source.h"
#include "text_import/kana_text.h"

namespace orvanta {
namespace {

struct Expected {
  std::string display;
  std::string kana;
  PieceState state = PieceState::kRead;
};

std::vector<ImportedPiece> Import(std::string_view text) {
  static MecabAnalyser analyser;
  return *ImportPieces(NarrowLatin(text), analyser);
}

TEST(TextImport, CutsTextsIntoPiecesAndReadsThem) {
  using enum PieceState;
  struct Case {
    std::string text;
    std::vector<Expected> pieces;
  } cases[] = {
      // The particles は and を are typed as written, not as said.
      {"私は猫を見た。", {{"私は猫を見た。", "わたしはねこをみた"}}},
      // Counters as said; a comma ends a piece, and so does a line break.
      {"一人と二人、三本の木\n一匹の猫に六匹の犬。",
       {{"一人と二人、", "ひとりとふたり"},
        {"三本の木", "さんぼんのき"},
        {"一匹の猫に六匹の犬。", "いっぴきのねこにろっぴきのいぬ"}}},
      {"二十日に三百円、四月一日。",
       {{"二十日に三百円、", "はつかにさんびゃくえん"}, {"四月一日。", "しがつついたち"}}},
      // A number read in more than one way is a guess.
      {"一日かかる。", {{"一日かかる。", "いちにちかかる", kGuess}}},
      // Katakana and hiragana the dictionary does not know are read as written.
      {"ピカチュウとヴァイオリン", {{"ピカチュウとヴァイオリン", "ぴかちゅうとゔぁいおりん"}}},
      // Old kana.
      {"ゐる。ゑ。つづく。", {{"ゐる。", "ゐる"}, {"ゑ。", "ゑ"}, {"つづく。", "つづく"}}},
      // Latin letters and digits as they stand, full-width ones made ASCII; blanks between
      // Latin words are typed.
      {"ＩＢＭ PCで3人、１０本。", {{"IBM PCで3人、", "IBM PCで3にん"}, {"10本。", "10ほん"}}},
      // A piece all in Latin letters is typed with its punctuation; "3.14" is no sentence end.
      {"Hello, world. 3.14です",
       {{"Hello,", "Hello,"}, {"world.", "world."}, {"3.14です", "3.14です"}}},
      // Brackets and marks are shown but not typed; closing ones stay with their sentence.
      {"「はい。」と……言った！", {{"「はい。」", "はい"}, {"と……言った！", "といった"}}},
      // A word without a reading is marked and kept as written, never read.
      {"彁を書く。", {{"彁を書く。", "彁をかく", kMissing}}},
      // Keys the game would refuse: far too long for one go.
      {std::string(300, 'x'), {{std::string(300, 'x'), std::string(300, 'x'), kMissing}}},
      // Nothing to type: no piece.
      {"……\n　\n「」", {}},
  };
  for (const Case& c : cases) {
    const std::vector<ImportedPiece> pieces = Import(c.text);
    ASSERT_EQ(pieces.size(), c.pieces.size()) << c.text;
    for (size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_EQ(pieces[i].display, c.pieces[i].display) << c.text;
      EXPECT_EQ(pieces[i].kana, c.pieces[i].kana) << c.text;
      EXPECT_EQ(pieces[i].state, c.pieces[i].state) << c.text;
    }
  }
}

TEST(TextImport, TellsTheLineOfEachPieceAndWhatIsMissingOrGuessed) {
  const std::vector<ImportedPiece> pieces = Import("猫。\r\n\r\n彁と一日。\n田中さん");
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0].line, 1);
  EXPECT_EQ(pieces[1].line, 3);
  EXPECT_EQ(pieces[1].state, PieceState::kMissing);
  EXPECT_EQ(pieces[1].note, "読みのない語: 彁");
  EXPECT_EQ(pieces[2].line, 4);
  EXPECT_EQ(pieces[2].state, PieceState::kGuess);  // a person's name
  EXPECT_EQ(pieces[2].note, "推測した読み: 田中→たなか");
}

TEST(TextImport, CutsALongSentenceBeforeAPhrase) {
  const std::string sentence =
      "しかもあとで聞くとそれは書生という人間中で一番獰悪な種族であったそうだ。";
  const std::vector<ImportedPiece> pieces = Import(sentence);
  ASSERT_GE(pieces.size(), 2u);
  std::string displays;
  for (const ImportedPiece& p : pieces) {
    EXPECT_LE(CharCount(p.kana), kMaxPieceKana) << p.kana;
    displays += p.display;
  }
  EXPECT_EQ(displays, sentence);
  // Cut before a phrase (一番), never before the particle (で) that ends the one before.
  EXPECT_EQ(pieces[0].display, "しかもあとで聞くとそれは書生という人間中で");
  EXPECT_EQ(pieces[1].kana, "いちばんどうあくなしゅぞくであったそうだ");
}

TEST(TextImport, ReportsProgressAndCanBeCancelled) {
  std::string text;
  for (int i = 0; i < 2000; ++i) text += "吾輩は猫である。\n";
  MecabAnalyser analyser;
  size_t last = 0;
  int calls = 0;
  const auto all = ImportPieces(text, analyser, [&](size_t done, size_t total) {
    EXPECT_GE(done, last);
    EXPECT_EQ(total, text.size());
    last = done;
    ++calls;
    return true;
  });
  ASSERT_TRUE(all);
  EXPECT_EQ(all->size(), 2000u);
  EXPECT_EQ(last, text.size());
  EXPECT_GT(calls, 2);
  EXPECT_FALSE(ImportPieces(text, analyser, [](size_t, size_t) { return false; }));
}

TEST(TextImport, WithoutTheDictionaryTheErrorSaysWhatToInstall) {
  // MeCab's own configuration names a dictionary that is not there, and so does the fallback.
  testing::TempDir dir;
  testing::WriteBytes(dir.File("mecabrc"), "dicdir = " + dir.File("none") + "\n");
  const char* before = std::getenv("MECABRC");
  const std::string saved = before ? before : "";
  setenv("MECABRC", dir.File("mecabrc").c_str(), 1);
  try {
    MecabAnalyser analyser(dir.File("nothing"));
    ADD_FAILURE() << "opened";
  } catch (const TextImportError& e) {
    EXPECT_NE(std::string(e.what()).find("mecab-ipadic-utf8"), std::string::npos) << e.what();
  }
  if (before) {
    setenv("MECABRC", saved.c_str(), 1);
  } else {
    unsetenv("MECABRC");
  }
}

TEST(TextImport, WordsFileHoldsThePiecesWithAReadingInThePlayersSpellings) {
  const std::vector<ImportedPiece> pieces =
      Import("ちょっと、彁です。\nしょうがない、つづく。\nHello!");
  std::vector<std::string> chosen(kVariantCount);  // empty: the initial variants
  chosen[13] = "sho";                              // しょ
  chosen[2] = "tsu";                               // つ
  int32_t written = 0;
  const std::string text = WordsFileText(pieces, ReplacementsFor(chosen), written);
  EXPECT_EQ(written, 4);
  EXPECT_EQ(text,
            "ちょっと、\r\nchotto\r\nしょうがない、\r\nshouganai\r\nつづく。\r\ntsuduku\r\n"
            "Hello!\r\nHello!\r\n");
}

}  // namespace
}  // namespace orvanta
