#include "words/clsWord.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>

#include "common/testing/temp_dir.h"
#include "common/utf8.h"
#include "romaji/kana_table.h"

namespace orvanta {
namespace {

using testing::TempDir;
using testing::WriteBytes;

// Plays back the given numbers, then repeats the last one.
clsWord::Random Sequence(const std::vector<float>& values) {
  auto i = std::make_shared<size_t>(0);
  return [values, i] {
    const float v = values[std::min(*i, values.size() - 1)];
    ++*i;
    return v;
  };
}

class WordTest : public ::testing::Test {
 protected:
  clsWord Load(const std::string& bytes, clsWord::Random random = ClockSeededRandom()) {
    WriteBytes(path, bytes);
    return clsWord(path, std::move(random));
  }
  std::string LoadError(const std::string& bytes) {
    try {
      Load(bytes);
    } catch (const WordsFileError& e) {
      return e.what();
    }
    return "(loaded)";
  }
  TempDir dir;
  std::string path = dir.File("Words1.txt");
};

TEST_F(WordTest, TwoPairsAlternateStartingWithTheSecond) {
  clsWord w = Load("犬\r\ninu\r\n猫\r\nneko\r\n");
  std::vector<std::string> seen;
  for (int i = 0; i < 5; ++i) {
    seen.push_back(w.GetWord());
    for (const char c : w.GetYomi()) ASSERT_TRUE(w.IsOkey(std::string(1, c)));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"猫", "犬", "猫", "犬", "猫"}));
}

TEST_F(WordTest, NeverStartsWithTheFirstPairAndNeverRepeatsAWord) {
  for (int game = 0; game < 50; ++game) {
    clsWord w = Load("a\na\nb\nb\nc\nc\n");
    EXPECT_NE(w.GetWord(), "a");
    std::string previous = w.GetWord();
    for (int i = 0; i < 20; ++i) {
      ASSERT_TRUE(w.IsOkey(w.GetChar()));
      EXPECT_NE(w.GetWord(), previous);
      previous = w.GetWord();
    }
  }
}

TEST_F(WordTest, DrawsTheIndexFromTheGenerator) {
  // 0.0 draws pair 0 again (the starting index) and is drawn anew; 0.7 of 3 is pair 2.
  clsWord w = Load("a\na\nb\nb\nc\nc\n", Sequence({0.0f, 0.7f, 0.7f, 0.4f}));
  EXPECT_EQ(w.GetWord(), "c");
  ASSERT_TRUE(w.IsOkey("c"));
  EXPECT_EQ(w.GetWord(), "b");
}

TEST(WordList, TakesPairsAlreadyParsed) {
  clsWord w({{"a", "a"}, {"b", "b"}, {"c", "c"}}, Sequence({0.0f, 0.7f, 0.7f, 0.4f}));
  EXPECT_EQ(w.Count(), 3);
  EXPECT_EQ(w.GetWord(), "c");
  ASSERT_TRUE(w.IsOkey("c"));
  EXPECT_EQ(w.GetWord(), "b");
  EXPECT_THROW(clsWord({{"a", "a"}}, Sequence({0.5f})), std::invalid_argument);
}

TEST_F(WordTest, CursorMovesOnlyOnTheExactCharacter) {
  clsWord w = Load("x\nx\n日本\nnihonn\n", Sequence({0.9f}));
  ASSERT_EQ(w.GetYomi(), "nihonn");
  EXPECT_EQ(w.GetChar(), "n");
  EXPECT_FALSE(w.IsOkey("N"));
  EXPECT_FALSE(w.IsOkey("i"));
  EXPECT_EQ(w.Cursor(), 1);
  EXPECT_TRUE(w.IsOkey("n"));
  EXPECT_EQ(w.GetChar(), "i");
  EXPECT_EQ(w.Cursor(), 2);
}

// Words of kana or kanji whose readings compose into kana take any spelling; the others are
// typed as written.
TEST(WordList, AnySpellingForKanaWordsOnly) {
  clsWord w({{"ABC", "ABC"}, {"新聞", "sinnbunn"}, {"sushi", "susi"}, {"記号", "a-b!"}},
            Sequence({0.3f, 0.6f, 0.9f, 0.0f}));
  w.TypeWith(TypeAnySpelling(SpellingPreferences()));
  ASSERT_EQ(w.GetWord(), "新聞");
  EXPECT_EQ(w.Typing().Shown(), "sinnbunn");
  EXPECT_TRUE(w.IsOkey("s"));
  EXPECT_FALSE(w.Typing().ShownChanged());
  EXPECT_TRUE(w.IsOkey("h"));
  EXPECT_TRUE(w.Typing().ShownChanged());
  EXPECT_EQ(w.Typing().Shown(), "shinnbunn");
  EXPECT_EQ(w.GetYomi(), "sinnbunn");  // the pair itself is unchanged
  EXPECT_EQ(w.GetChar(), "i");
  EXPECT_EQ(w.Cursor(), 3);
  EXPECT_FALSE(w.IsOkey("x"));
  EXPECT_FALSE(w.IsOkey("ib"));
  for (const char* key : {"i", "n", "b", "u", "n"}) EXPECT_TRUE(w.IsOkey(key)) << key;
  EXPECT_EQ(w.Typing().Shown(), "shinbunn");
  EXPECT_TRUE(w.IsOkey("n"));
  EXPECT_EQ(w.Cursor(), 1);

  ASSERT_EQ(w.GetWord(), "sushi");  // no kana in the display text: as written
  EXPECT_TRUE(w.IsOkey("s"));
  EXPECT_TRUE(w.IsOkey("u"));
  EXPECT_TRUE(w.IsOkey("s"));
  EXPECT_FALSE(w.IsOkey("h"));
  EXPECT_TRUE(w.IsOkey("i"));

  ASSERT_EQ(w.GetYomi(), "a-b!");  // composes into no kana: as written
  EXPECT_EQ(w.Typing().Shown(), "a-b!");
  for (const char* key : {"a", "-", "b", "!"}) EXPECT_TRUE(w.IsOkey(key)) << key;
  EXPECT_EQ(w.GetYomi(), "ABC");
  EXPECT_FALSE(w.IsOkey("a"));
  EXPECT_TRUE(w.IsOkey("A"));
}

// The key that types the unshifted character c, pressed with or without Shift.
PressedKey KeyOf(char c, bool shift = false) { return {StrokeOf(c).key->index, shift}; }

// A key known by its place alone, as a key of kana input reaches the word list.
bool IsOkeyKey(clsWord& w, PressedKey key) { return w.IsOkey(TypedKey{0, key}); }

// With kana input, words of kana or kanji are shown in hiragana and typed key by key: a voiced
// kana is its kana and then ゛ or ゜, a small kana takes Shift. The others are typed as written.
TEST(WordList, KanaInputForKanaWordsWhoseKanaHaveKeys) {
  clsWord w({{"pen", "pen"}, {"学校", "gakkou"}, {"ゐど", "wyido"}, {"パン", "pann"}},
            Sequence({0.3f, 0.6f, 0.9f, 0.0f}));
  w.TypeWith(TypeKana(TypeAsWritten()));
  ASSERT_EQ(w.GetWord(), "学校");
  EXPECT_TRUE(w.Typing().TypedInKana());
  EXPECT_EQ(w.Typing().Shown(), "がっこう");
  EXPECT_EQ(w.GetYomi(), "gakkou");
  EXPECT_FALSE(w.IsOkey("g"));  // typed by the keys, not by letters
  EXPECT_FALSE(IsOkeyKey(w, KeyOf('t', true)));
  EXPECT_FALSE(IsOkeyKey(w, KeyOf('@')));
  EXPECT_EQ(w.Cursor(), 1);
  const struct {
    PressedKey key;
    int32_t kanaTyped;
    const char* kana;  // the kana being typed after the key
  } steps[] = {
      {KeyOf('t'), 0, "が"},
      {KeyOf('@'), 1, "っ"},
      {KeyOf('z', true), 2, "こ"},
      {KeyOf('b'), 3, "う"},
  };
  for (const auto& step : steps) {
    ASSERT_TRUE(IsOkeyKey(w, step.key)) << step.kana;
    EXPECT_EQ(w.Typing().TypedChars(), step.kanaTyped) << step.kana;
    EXPECT_EQ(w.GetChar(), step.kana);
  }
  EXPECT_FALSE(IsOkeyKey(w, KeyOf('z')));  // っ needed Shift, う needs none
  EXPECT_EQ(w.Cursor(), 5);
  EXPECT_TRUE(IsOkeyKey(w, KeyOf('4')));
  EXPECT_EQ(w.Cursor(), 1);

  ASSERT_EQ(w.GetWord(), "ゐど");  // ゐ has no key: typed as written
  EXPECT_FALSE(w.Typing().TypedInKana());
  EXPECT_EQ(w.Typing().Shown(), "wyido");
  EXPECT_FALSE(IsOkeyKey(w, KeyOf('w')));
  for (const char* key : {"w", "y", "i", "d", "o"}) EXPECT_TRUE(w.IsOkey(key)) << key;

  ASSERT_EQ(w.GetWord(), "パン");
  EXPECT_EQ(w.Typing().Shown(), "ぱん");
  for (const char c : {'f', '[', 'y'}) EXPECT_TRUE(IsOkeyKey(w, KeyOf(c))) << c;

  ASSERT_EQ(w.GetWord(), "pen");  // Latin letters that happen to spell ぺん: as written
  EXPECT_FALSE(w.Typing().TypedInKana());
  EXPECT_EQ(w.Typing().Shown(), "pen");
}

// In kana input a word's digits and Latin letters are typed as they stand, by the character
// typed, between its kana typed on the kana keys; the guide and the typed part follow each run.
TEST(WordList, KanaInputTypesDigitsAsTheyStandBetweenTheKana) {
  clsWord w({{"pen", "pen"}, {"約1万", "yaku1mann"}}, Sequence({0.9f, 0.0f}));
  w.TypeWith(TypeKana(TypeAsWritten()));
  ASSERT_EQ(w.GetWord(), "約1万");
  const WordTyping& typing = w.Typing();
  EXPECT_TRUE(typing.TypedInKana());
  EXPECT_EQ(typing.Shown(), "やく1まん");
  for (const char c : {'7', 'h'}) EXPECT_TRUE(IsOkeyKey(w, KeyOf(c))) << c;  // や く
  EXPECT_EQ(typing.TypedChars(), 2);
  EXPECT_FALSE(typing.ByPlace());  // 1 is typed as itself
  EXPECT_EQ(typing.NextStroke().key, StrokeOf('1').key);
  EXPECT_EQ(typing.ExpectedKana(), "");
  EXPECT_EQ(w.GetChar(), "1");
  EXPECT_FALSE(IsOkeyKey(w, KeyOf('1')));  // its place alone is not the character
  EXPECT_FALSE(w.IsOkey("!"));
  EXPECT_TRUE(w.IsOkey("1"));
  EXPECT_EQ(w.LastKana(), "");
  EXPECT_TRUE(typing.ByPlace());  // ま on the J key
  EXPECT_EQ(w.GetChar(), "ま");
  EXPECT_FALSE(w.IsOkey("j"));
  for (const char c : {'j', 'y'}) EXPECT_TRUE(IsOkeyKey(w, KeyOf(c))) << c;
  EXPECT_EQ(w.GetWord(), "pen");
  EXPECT_FALSE(w.Typing().TypedInKana());
}

// Every kana a reading can compose into has keys, but for the three that JIS kana input does
// not type.
TEST(WordList, EveryKanaOfTheReadingsHasKanaKeys) {
  const std::set<std::string> keyless = {"ゐ", "ゑ", "ゎ"};
  for (const KanaEntry& entry : KanaTable()) {
    for (size_t at = 0; at < entry.kana.size();) {
      const size_t start = at;
      const char32_t kana = NextCodePoint(entry.kana, at);
      const std::string one(entry.kana.substr(start, at - start));
      EXPECT_EQ(StrokesOfKana(kana).count == 0, keyless.count(one) == 1) << one;
    }
  }
}

// Types keys one by one, noting for each the kana expected before it and, when accepted, the
// kana it went into ("-" when refused).
std::string KanaOfKeys(clsWord& w, std::string_view keys) {
  std::string out;
  for (const char k : keys) {
    const std::string expected(w.Typing().ExpectedKana());
    const bool ok = w.IsOkey(std::string(1, k));
    out += expected + (ok ? ">" + std::string(w.LastKana()) : "-") + " ";
  }
  return out;
}

// Each key belongs to the kana its letters compose into, typed as written or in any spelling;
// words typed as Latin letters have none.
TEST(WordList, TellsTheKanaOfEachKey) {
  const std::vector<WordPair> pairs{{"切手", "kitte"}, {"pin", "pin"}, {"新聞", "sinbun"}};
  for (const bool any : {false, true}) {
    clsWord w(pairs, Sequence({0.0f, 0.5f, 0.9f, 0.0f, 0.5f}));
    if (any) w.TypeWith(TypeAnySpelling(SpellingPreferences()));
    ASSERT_EQ(w.GetWord(), "pin");
    EXPECT_EQ(KanaOfKeys(w, "pin"), "> > > ") << any;
    ASSERT_EQ(w.GetWord(), "新聞");
    EXPECT_EQ(KanaOfKeys(w, any ? "shinbunn" : "sinbun"),
              any ? "し>し し>し し>し ん>ん ん>ぶ ぶ>ぶ ん>ん ん>ん "
                  : "し>し し>し ん>ん ぶ>ぶ ぶ>ぶ ん>ん ")
        << any;
    ASSERT_EQ(w.GetWord(), "切手");
    EXPECT_EQ(
        KanaOfKeys(w, any ? "kixtute" : "kixtte"),
        any ? "き>き き>き っ>っ っ>っ っ>っ て>て て>て " : "き>き き>き っ- っ>っ て>て て>て ")
        << any;
  }

  // In kana input each stroke belongs to the kana it types, a voiced kana's mark included.
  clsWord w({{"pin", "pin"}, {"学校", "gakkou"}}, Sequence({0.9f, 0.0f}));
  w.TypeWith(TypeKana(TypeAsWritten()));
  ASSERT_TRUE(w.Typing().TypedInKana());
  std::string kana;
  for (const PressedKey key :
       {KeyOf('1'), KeyOf('t'), KeyOf('@'), KeyOf('z', true), KeyOf('b'), KeyOf('4')}) {
    const std::string expected(w.Typing().ExpectedKana());
    kana += expected + (IsOkeyKey(w, key) ? ">" + std::string(w.LastKana()) : "-") + " ";
  }
  EXPECT_EQ(kana, "が- が>が が>が っ>っ こ>こ う>う ");
}

// A chooser picks every word, the first one included, in place of the generator.
TEST(WordList, AChooserPicksEveryWord) {
  struct Scripted : WordChooser {
    int32_t Next(std::span<const WordPair> words, int32_t previous) override {
      calls.push_back(std::to_string(words.size()) + ":" + std::to_string(previous));
      return picks[calls.size() - 1];
    }
    std::vector<int32_t> picks{0, 2, 0};
    std::vector<std::string> calls;
  };
  clsWord w({{"a", "a"}, {"b", "b"}, {"c", "c"}}, Sequence({0.5f}));
  ASSERT_EQ(w.GetWord(), "b");  // the generator's draw, replaced at once
  auto chooser = std::make_unique<Scripted>();
  Scripted& script = *chooser;
  w.ChooseWith(std::move(chooser));
  EXPECT_EQ(w.GetWord(), "a");
  EXPECT_TRUE(w.IsOkey("a"));
  EXPECT_EQ(w.GetWord(), "c");
  EXPECT_TRUE(w.IsOkey("c"));
  EXPECT_EQ(w.GetWord(), "a");
  EXPECT_EQ(script.calls, (std::vector<std::string>{"3:-1", "3:0", "3:2"}));
}

TEST_F(WordTest, TheLastCharacterMovesOnAtOnce) {
  clsWord w = Load("A\na\nB\nb\n");
  ASSERT_EQ(w.GetYomi(), "b");
  EXPECT_TRUE(w.IsOkey("b"));
  EXPECT_EQ(w.GetYomi(), "a");
  EXPECT_EQ(w.GetWord(), "A");
  EXPECT_EQ(w.Cursor(), 1);
}

TEST_F(WordTest, LineEndsAndEncodings) {
  EXPECT_EQ(Load("a\r\na\r\nb\r\nb").Count(), 2);  // no line end after the last reading
  EXPECT_EQ(Load("a\na\nb\nb\n").Count(), 2);
  clsWord mac = Load("Ant\rant\rBee\rbee\r");  // old Mac line ends: CR alone
  EXPECT_EQ(mac.Count(), 2);
  EXPECT_EQ(mac.GetWord(), "Bee");
  EXPECT_EQ(mac.GetYomi(), "bee");
  // 犬/inu and 猫/neko in Shift-JIS
  clsWord w = Load("\x8c\xa2\r\ninu\r\n\x94\x4c\r\nneko\r\n");
  EXPECT_EQ(w.GetWord(), "猫");
}

TEST_F(WordTest, BadFilesAreErrorsNamingFileAndLine) {
  struct Case {
    const char* bytes;
    const char* mentions;
  } cases[] = {
      {"a\r\na\r\nb\r\nb\r\n\r\n", "5 行目"},  // one extra empty line
      {"a\na\nb\nb\nc\n", "5 行目"},           // last pair without its reading
      {"a\na\nb\n\nc\nc\n", "4 行目"},         // empty reading
      {"a\na\n", "1 組"},                      // one pair
      {"", "0 組"},                            // empty file
      // Readings no key types: full-width letters, an emoji, a tab, kana.
      {"a\na\nb\nａｂｃ\n", "4 行目"},
      {"a\na\nb\nb\nc\nc😀\n", "6 行目"},
      {"a\na\nb\nb\tb\n", "4 行目"},
      {"猫\nねこ\nb\nb\n", "2 行目"},
  };
  for (const Case& c : cases) {
    const std::string error = LoadError(c.bytes);
    EXPECT_NE(error.find("Words1.txt"), std::string::npos) << error;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
  EXPECT_THROW(clsWord(dir.File("Words9.txt"), ClockSeededRandom()), WordsFileError);

  // A reading far beyond what anyone types in one go has a message of its own.
  const std::string error = LoadError("a\na\nb\n" + std::string(5000, 'b') + "\n");
  EXPECT_NE(error.find("Words1.txt: 4 行目の読みが長すぎます"), std::string::npos) << error;
}

TEST_F(WordTest, AFifoIsAnErrorNamingTheFileAndNothingWaits) {
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);  // no writer: opening it for reading would wait
  try {
    static_cast<void>(clsWord(path, ClockSeededRandom()));
    ADD_FAILURE() << "a FIFO was loaded";
  } catch (const WordsFileError& e) {
    EXPECT_NE(std::string(e.what()).find("Words1.txt"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace orvanta
