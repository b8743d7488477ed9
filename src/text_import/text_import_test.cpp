#include "text_import/text_import.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "common/testing/temp_dir.h"
#include "common/utf8.h"
#include "text_import/import_error.h"
#include "text_import/import_source.h"
#include "text_import/kana_text.h"
#include "text_import/testing/kept_kana.h"

namespace orvanta {
namespace {

struct Expected {
  std::string display;
  std::string kana;
  PieceState state = PieceState::kRead;
};

MecabAnalyser& Analyser() {
  static MecabAnalyser analyser;
  return analyser;
}

std::vector<ImportedPiece> Import(std::string_view text, std::span<const FixedReading> fixed = {}) {
  return *ImportPieces(text, Analyser(), {}, fixed);
}

void ExpectPieces(std::string_view text, const std::vector<Expected>& expected) {
  const std::vector<ImportedPiece> pieces = Import(text);
  ASSERT_EQ(pieces.size(), expected.size()) << text;
  for (size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_EQ(pieces[i].display, expected[i].display) << text;
    EXPECT_EQ(pieces[i].kana, expected[i].kana) << text;
    EXPECT_EQ(pieces[i].state, expected[i].state) << text << ": " << pieces[i].note;
  }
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
      // Old kana; pieces this short join into one.
      {"ゐる。ゑ。つづく。", {{"ゐる。ゑ。つづく。", "ゐるゑつづく"}}},
      // Latin letters and digits as they stand, full-width ones made ASCII; blanks between
      // Latin words are typed.
      {"ＩＢＭ PCで3人、１０本。", {{"IBM PCで3人、10本。", "IBM PCで3にん10ぽん"}}},
      // Latin text's punctuation is shown, not typed, as Japanese text's is; "3.14" is one word.
      {"Hello, world. 3.14です", {{"Hello, world.", "Hello world"}, {"3.14です", "3.14です"}}},
      // Brackets and marks are shown but not typed; closing ones stay with their sentence.
      {"「はい。」と……言った！", {{"「はい。」と……言った！", "はいといった"}}},
      // A word without a reading is marked and kept as written, never read.
      {"彁を書く。", {{"彁を書く。", "彁をかく", kMissing}}},
      // Keys the game would refuse: far too long for one go.
      {std::string(300, 'x'), {{std::string(300, 'x'), std::string(300, 'x'), kMissing}}},
      // Nothing to type: no piece.
      {"……\n　\n「」\n!?...", {}},
  };
  for (const Case& c : cases) ExpectPieces(c.text, c.pieces);
}

// Numbers as they are said and typed: Arabic digits stay digits, what follows them is said
// as after a number; kanji numerals and counters with their sound changes; a number the rules
// cannot read is marked, never guessed.
TEST(TextImport, ReadsNumbersAndCountersAsTheyAreSaid) {
  using enum PieceState;
  struct Case {
    std::string text;
    std::string kana;
    PieceState state = kRead;
  } cases[] = {
      // Money and counts in digits.
      {"5万円", "5まんえん"},
      {"3億円", "3おくえん"},
      {"2億5千万円", "2おく5せんまんえん"},
      {"2万4千人", "2まん4せんにん"},
      {"100万円", "100まんえん"},
      {"1,000円", "1,000えん"},
      {"3本", "3ぼん"},
      {"10本", "10ぽん"},
      {"2024年", "2024ねん"},
      {"3.5キロ", "3.5きろ"},
      {"5cm", "5cm"},
      // Dates, and a weekday in brackets after one.
      {"6月12日", "6がつ12にち"},
      {"６月１５日", "6がつ15にち"},
      {"12月", "12がつ"},
      {"3月10日（月）", "3がつ10にちげつ"},
      {"四月一日", "しがつついたち"},
      {"二十日", "はつか"},
      {"三日目", "みっかめ"},
      // Kanji numerals with the common counters.
      {"一週間", "いっしゅうかん"},
      {"一世帯", "いっせたい"},
      {"一歩", "いっぽ"},
      {"三歩", "さんぽ"},
      {"三分", "さんぷん"},
      {"五分", "ごふん"},
      {"一泊", "いっぱく"},
      {"四泊", "よんぱく"},
      {"三杯", "さんばい"},
      {"三匹", "さんびき"},
      {"六匹", "ろっぴき"},
      {"一本", "いっぽん"},
      {"八冊", "はっさつ"},
      {"六回", "ろっかい"},
      {"三階", "さんがい"},
      {"三軒", "さんげん"},
      {"三足", "さんぞく"},
      {"一着", "いっちゃく"},
      {"二台", "にだい"},
      {"三枚", "さんまい"},
      {"四人", "よにん"},
      {"二十歳", "はたち"},
      {"九時", "くじ"},
      {"何本", "なんぼん"},
      {"三ヶ月", "さんかげつ"},
      {"一ヶ所", "いっかしょ"},
      // Approximate numbers.
      {"二三十年", "にさんじゅうねん"},
      {"五六十人", "ごろくじゅうにん"},
      {"七八百円", "しちはっぴゃくえん"},
      {"四五十分", "しごじゅっぷん"},
      {"二三日", "にさんにち"},
      // What the rules cannot read: marked, never read digit by digit or in part.
      {"十一一本", "十一一本", kMissing},
      {"九千億九千億円", "九千億九千億円", kMissing},
      {"一二三四五六七八九〇一二三本", "一二三四五六七八九〇一二三本", kMissing},
      // A counter the table lacks: the analyser's reading, for the player to check.
      {"三羽", "さんわ", kGuess},
  };
  for (const Case& c : cases) ExpectPieces(c.text, {{NarrowLatin(c.text), c.kana, c.state}});
}

TEST(TextImport, NoPieceIsCutInsideANumberWithItsUnit) {
  const std::vector<ImportedPiece> pieces = Import(
      "この計画では一世帯あたり5万円を給付することになっており、その総額は2億5千万円に上る見込みで"
      "ある");
  for (const ImportedPiece& p : pieces) {
    EXPECT_FALSE(p.display.ends_with("5")) << p.display;
    EXPECT_FALSE(p.display.starts_with("万")) << p.display;
    EXPECT_FALSE(p.display.starts_with("億")) << p.display;
  }
}

TEST(TextImport, ReadsTheTextMadePlainAndLosesNoKana) {
  using enum PieceState;
  struct Case {
    std::string text;
    std::string display;
    std::string kana;
    PieceState state = kRead;
  } cases[] = {
      // Half-width katakana made full-width, their sound marks joined.
      {"今日はｶﾞｯｺｳへ行きます", "今日はガッコウへ行きます", "きょうはがっこうへいきます"},
      {"ﾃﾞｰﾀを見る", "データを見る", "でーたをみる"},
      {"ﾃﾞｰﾀ", "データ", "でーた"},
      // A combining sound mark joined to its kana.
      {"か\u3099っこう", "がっこう", "がっこう"},
      {"ハ\u309Aン", "パン", "ぱん"},
      // Characters that show nothing are left out of what is shown.
      {"猫\u200Bです\uFEFF。", "猫です。", "ねこです"},
      // Repeat marks read as the kana they repeat.
      {"こゝろ", "こゝろ", "こころ"},
      {"みすゞ", "みすゞ", "みすず"},
      {"いすゞ自動車", "いすゞ自動車", "いすずじどうしゃ"},
      {"バナヽ", "バナヽ", "ばなな"},
      {"ほゞ同じ", "ほゞ同じ", "ほぼおなじ"},
      // A repeat mark after no kana has nothing to repeat: marked, not dropped.
      {"時ゝ", "時ゝ", "ときゝ", kMissing},
      // The two-kana repeat mark, and ※ for a character the text could not hold, stand for
      // sounds the importer cannot know: the piece waits for the player.
      {"汽笛が〳〵と響いた", "汽笛が〳〵と響いた", "きてきが〳〵とひびいた", kMissing},
      {"※の鍋を前に", "※の鍋を前に", "※のなべをまえに", kMissing},
  };
  for (const Case& c : cases) {
    const std::vector<ImportedPiece> pieces = Import(c.text);
    ASSERT_EQ(pieces.size(), 1u) << c.text;
    EXPECT_EQ(pieces[0].display, c.display) << c.text;
    EXPECT_EQ(pieces[0].kana, c.kana) << c.text;
    EXPECT_EQ(pieces[0].state, c.state) << c.text << ": " << pieces[0].note;
    if (c.state == kRead) {
      EXPECT_TRUE(testing::KeepsEveryKana(pieces[0].display, pieces[0].kana)) << c.text;
    }
  }
}

TEST(TextImport, AShownTextIsCappedAndMarksAloneMakeNoPiece) {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "「」";
  text += "あ";
  for (int i = 0; i < 20000; ++i) text += "」";
  text += "\n";
  for (int i = 0; i < 5000; ++i) text += "「";
  text += "\n……！？」\n" + std::string(300, '!') + "\nい" + std::string(50000, ' ') + "う\n";
  const std::vector<ImportedPiece> pieces = Import(text);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0].kana, "あ");
  EXPECT_EQ(pieces[1].kana, "い");
  EXPECT_EQ(pieces[2].kana, "う");
  for (const ImportedPiece& p : pieces) {
    EXPECT_LE(CharCount(p.display), CharCount(p.kana) + kMaxPieceMarks) << p.display;
  }
}

// Any text is cut in a time linear in its length; the work asks whether to go on at least
// every kProgressBytes and a few more, and stops between pieces.
TEST(TextImport, AsksOftenWhetherToGoOnWhateverTheTextHolds) {
  std::string marksBetweenKana;
  while (marksBetweenKana.size() < 100'000) {
    marksBetweenKana += "あ";
    for (int i = 0; i < 1000; ++i) marksBetweenKana += "「」";
  }
  std::string longLine;
  while (longLine.size() < 100'000) longLine += "吾輩は猫である名前はまだ無いどこで生れたか";
  for (const std::string& text : {marksBetweenKana, longLine}) {
    size_t last = 0;
    size_t longestStep = 0;
    const auto all = ImportPieces(text, Analyser(), [&](size_t done, size_t total) {
      EXPECT_EQ(total, text.size());
      longestStep = std::max(longestStep, done - last);
      last = done;
      return true;
    });
    ASSERT_TRUE(all);
    EXPECT_EQ(last, text.size());
    EXPECT_LE(longestStep, size_t{32} << 10);
    // Stopped halfway: nothing more is asked, and nothing comes back.
    int asked = 0;
    EXPECT_FALSE(ImportPieces(text, Analyser(), [&](size_t done, size_t) {
      ++asked;
      return done < text.size() / 2;
    }));
    EXPECT_LE(asked, static_cast<int>(text.size() / 2 / (16 << 10)) + 2);
  }
}

// A long text is read on several threads: the pieces are those of its parts read one by one,
// in the same order, and a stop ends the work.
TEST(TextImport, ALongTextReadOnSeveralThreadsGivesThePiecesOfItsParts) {
  const std::string lines[] = {"吾輩は猫である。名前はまだ無い。\n", "「三本の木と二十匹の猫」\n",
                               "ねえ、じゃあ5万円で。\n", "\n",
                               "雨の降りやすい季節、Hello, world!\n"};
  std::string part;
  for (int i = 0; part.size() < 60'000; ++i) part += lines[i % 5];
  const int32_t partLines = static_cast<int32_t>(std::count(part.begin(), part.end(), '\n'));
  std::vector<ImportedPiece> expected;
  for (int k = 0; k < 4; ++k) {
    for (ImportedPiece& p : Import(part)) {
      p.line += k * partLines;
      expected.push_back(std::move(p));
    }
  }
  const std::string text = part + part + part + part;
  const std::vector<ImportedPiece> pieces = Import(text);
  ASSERT_EQ(pieces.size(), expected.size());
  for (size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_EQ(pieces[i].display, expected[i].display) << i;
    EXPECT_EQ(pieces[i].kana, expected[i].kana) << i;
    EXPECT_EQ(pieces[i].line, expected[i].line) << i;
    EXPECT_EQ(pieces[i].alternatives, expected[i].alternatives) << i;
  }
  EXPECT_FALSE(ImportPieces(text, Analyser(), [](size_t, size_t) { return false; }));
}

TEST(TextImport, PiecesBeginAtQuotationsJoinWhenShortAndNeverCutAWord) {
  ExpectPieces("田中健一さんは「予想の結果は明日発表します」と話した。",
               {{"田中健一さんは", "たなかけんいちさんは", PieceState::kGuess},
                {"「予想の結果は明日発表します」と話した。",
                 "よそうのけっかはあしたはっぴょうしますとはなした"}});
  // Brackets that are no quotation cut nothing.
  ExpectPieces(
      "東京では3月10日（月）から一週間、",
      {{"東京では3月10日（月）から一週間、", "とうきょうでは3がつ10にちげつからいっしゅうかん"}});
  ExpectPieces("ねえ、じゃあ行こうか。\nうん。",
               {{"ねえ、じゃあ行こうか。", "ねえじゃあいこうか"}, {"うん。", "うん"}});
  // A compound is one word: 駅前にはホテルとWi-Fi / 完備のカフェ is no cut.
  for (const ImportedPiece& p : Import(
           "駅前にはホテルとWi-Fi完備のカフェがあって、とても便利な場所として人気を集めている")) {
    EXPECT_FALSE(p.display.ends_with("Wi-Fi")) << p.display;
  }
}

TEST(TextImport, TellsTheLineOfEachPieceAndWhatIsMissingOrGuessed) {
  const std::vector<ImportedPiece> pieces = Import("猫です。\r\n\r\n彁と一日。\n山田花子さん");
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0].line, 1);
  EXPECT_EQ(pieces[1].line, 3);
  EXPECT_EQ(pieces[1].state, PieceState::kMissing);
  EXPECT_EQ(pieces[1].note, "読みのない語: 彁");
  EXPECT_EQ(pieces[2].line, 4);
  EXPECT_EQ(pieces[2].state, PieceState::kGuess);  // a given name
  EXPECT_EQ(pieces[2].note, "推測した読み: 花子→はなこ");
  EXPECT_EQ(Import("十一一本")[0].note, "読めない数: 十一一本");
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

// The analyser's own doubts, and the homographs whose reading rests on the meaning, are
// marked with the other likely readings; plain sentences are not.
TEST(TextImport, MarksTheReadingsInDoubtWithTheirAlternatives) {
  struct Case {
    std::string text;
    std::string alternative;  // one of the alternatives offered; empty: not in doubt
  } cases[] = {
      {"雨の降りやすい季節", "あめのふりやすいきせつ"},
      {"星が瞬く夜", "ほしがまたたくよる"},
      {"尋ねる術もない", "たずねるすべもない"},
      {"苔生した岩", "こけむしたいわ"},
      {"人気のない道", "ひとけのないみち"},
      {"私は学校へ行きます", ""},
      {"今日は良い天気です", ""},
      {"彼は上手に歌った", ""},
      {"駅まで歩いて十分です", ""},
      {"新しい本を買った", ""},
  };
  for (const Case& c : cases) {
    const std::vector<ImportedPiece> pieces = Import(c.text);
    ASSERT_EQ(pieces.size(), 1u) << c.text;
    const ImportedPiece& p = pieces[0];
    if (c.alternative.empty()) {
      EXPECT_EQ(p.state, PieceState::kRead) << c.text << ": " << p.note;
      EXPECT_TRUE(p.alternatives.empty()) << c.text;
    } else {
      EXPECT_EQ(p.state, PieceState::kGuess) << c.text;
      EXPECT_NE(std::find(p.alternatives.begin(), p.alternatives.end(), c.alternative),
                p.alternatives.end())
          << c.text << ": " << p.kana;
    }
  }
}

TEST(TextImport, StretchesWhoseReadingTheTextGivesAreReadAsGivenAndNeverCut) {
  const std::string text = "ｶﾞｯｺｳの苔生した岩の上で、吾輩は猫である";
  const auto at = [&](std::string_view part) { return text.find(part); };
  const FixedReading fixed[] = {
      {at("苔生"), at("苔生") + std::string_view("苔生").size(), "コケム"},
      {at("吾輩"), at("吾輩") + std::string_view("吾輩").size(), "わがはい"},
  };
  const std::vector<ImportedPiece> pieces = Import(text, fixed);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].display, "ガッコウの苔生した岩の上で、");
  EXPECT_EQ(pieces[0].kana, "がっこうのこけむしたいわのうえで");
  EXPECT_EQ(pieces[0].state, PieceState::kRead);
  EXPECT_EQ(pieces[1].kana, "わがはいはねこである");

  // A stretch longer than a piece stands alone; overlapping and empty ones are left out.
  const std::string longer = "昔々の物語の始まりの始まり、";
  const std::string kana = "むかしむかしのものがたりのはじまりのはじまりのそのまたはじまり";
  const FixedReading odd[] = {{0, longer.size() - 3, kana}, {3, 9, "x"}, {12, 12, "y"}};
  const std::vector<ImportedPiece> alone = Import(longer + "猫", odd);
  ASSERT_EQ(alone.size(), 2u);
  EXPECT_EQ(alone[0].kana, kana);
  EXPECT_EQ(alone[1].kana, "ねこ");
}

TEST(TextImport, ReportsProgressAndCanBeCancelled) {
  std::string text;
  for (int i = 0; i < 2000; ++i) text += "吾輩は猫である。\n";
  size_t last = 0;
  int calls = 0;
  const auto all = ImportPieces(text, Analyser(), [&](size_t done, size_t total) {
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
  EXPECT_FALSE(ImportPieces(text, Analyser(), [](size_t, size_t) { return false; }));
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
      Import("ちょっとだけ、\n彁です。\nしょうがないね、つづくよ。\nHello there!");
  std::vector<std::string> chosen(kVariantCount);  // empty: the initial variants
  chosen[13] = "sho";                              // しょ
  chosen[2] = "tsu";                               // つ
  int32_t written = 0;
  const std::string text = WordsFileText(pieces, ReplacementsFor(chosen), written);
  EXPECT_EQ(written, 4);
  EXPECT_EQ(text,
            "ちょっとだけ、\r\nchottodake\r\nしょうがないね、\r\nshouganaine\r\nつづくよ。\r\n"
            "tsudukuyo\r\nHello there!\r\nHello there\r\n");
}

}  // namespace
}  // namespace orvanta
