// The keyboard table against what anyone can see on a Japanese JIS keyboard: which key carries
// a character, what is printed on it, where it sits, and which hand (so which Shift key) types it.
#include "keyboard/keyboard_layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "keyboard/key_map.h"
#include "keyboard/key_rect.h"

namespace orvanta {
namespace {

std::string Name(const KeyCap* key) { return key ? std::string(key->name) : "(none)"; }

// The key a character is typed on, as the guide finds it.
const KeyCap* KeyOf(char c) { return FindKey(KeyIndex(std::string(1, c))); }

TEST(KeyboardLayout, CharactersAreOnTheirJisKeysWithTheShiftKeyOfTheOtherHand) {
  const struct {
    char ch;
    const char* key;  // the key's name as printed on it
    int16_t shift;
  } cases[] = {
      {'a', "A", kNoShift},    {'A', "A", kRightShift},  {'Y', "Y", kLeftShift},
      {'T', "T", kRightShift}, {'B', "B", kRightShift},  {'N', "N", kLeftShift},
      {'1', "1", kNoShift},    {'!', "1", kRightShift},  {'"', "2", kRightShift},
      {'%', "5", kRightShift}, {'&', "6", kLeftShift},   {'\'', "7", kLeftShift},
      {')', "9", kLeftShift},  {'0', "0", kNoShift},     {'=', "-", kLeftShift},
      {'~', "^", kLeftShift},  {'\\', "¥", kNoShift},    {'|', "¥", kLeftShift},
      {'@', "@", kNoShift},    {'`', "@", kLeftShift},   {'{', "[", kLeftShift},
      {'+', ";", kLeftShift},  {'*', ":", kLeftShift},   {'}', "]", kLeftShift},
      {'<', ",", kLeftShift},  {'>', ".", kLeftShift},   {'?', "/", kLeftShift},
      {'_', "ろ", kLeftShift}, {' ', "Space", kNoShift},
  };
  for (const auto& c : cases) {
    const std::string ch(1, c.ch);
    EXPECT_EQ(Name(KeyOf(c.ch)), c.key) << "'" << ch << "'";
    EXPECT_EQ(ShiftSide(ch), c.shift) << "'" << ch << "'";
  }
}

// The keys that type, row by row from the left, with the kana printed on them.
TEST(KeyboardLayout, RowsReadLikeAJisKeyboard) {
  const struct {
    std::vector<std::string> names;
    std::vector<std::string> kana;
  } rows[] = {
      {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "^", "¥"},
       {"ぬ", "ふ", "あ", "う", "え", "お", "や", "ゆ", "よ", "わ", "ほ", "へ", "ー"}},
      {{"Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "@", "["},
       {"た", "て", "い", "す", "か", "ん", "な", "に", "ら", "せ", "゛", "゜"}},
      {{"A", "S", "D", "F", "G", "H", "J", "K", "L", ";", ":", "]"},
       {"ち", "と", "し", "は", "き", "く", "ま", "の", "り", "れ", "け", "む"}},
      {{"Z", "X", "C", "V", "B", "N", "M", ",", ".", "/", "ろ"},
       {"つ", "さ", "そ", "ひ", "こ", "み", "も", "ね", "る", "め", "ろ"}},
      {{"Space"}, {""}},
  };
  for (int r = 1; r <= 5; ++r) {
    std::vector<std::string> names, kana;
    int left = -1;
    for (const KeyCap& key : TypingKeys()) {
      if (key.row != r) continue;
      names.emplace_back(key.name);
      kana.emplace_back(key.kana);
      EXPECT_GT(key.area.Left, left) << key.name;  // listed from left to right
      left = key.area.Left;
    }
    EXPECT_EQ(names, rows[r - 1].names) << "row " << r;
    EXPECT_EQ(kana, rows[r - 1].kana) << "row " << r;
  }
  // The Shift keys close the bottom row of letters at both ends.
  const KeyArea left = KeyRect("SHIFT1"), right = KeyRect("SHIFT2");
  EXPECT_LT(left.Left, KeyRect("Z").Left);
  EXPECT_GT(right.Left, KeyRect("_").Left);
}

// Touch typing: the left hand types the keys 1 to 5 and the letters left of Y, H and N; its
// characters need the right Shift key, and those of the right hand the left one.
TEST(KeyboardLayout, EveryShiftedCharacterNeedsTheShiftKeyOfTheOtherHand) {
  const std::set<std::string> leftHand{"1", "2", "3", "4", "5", "Q", "W", "E", "R", "T",
                                       "A", "S", "D", "F", "G", "Z", "X", "C", "V", "B"};
  int shifted = 0;
  for (const KeyCap& key : TypingKeys()) {
    EXPECT_EQ(key.plain.shift, kNoShift) << key.name;
    if (key.shifted.ch == '\0') continue;
    ++shifted;
    const int16_t expected = leftHand.count(std::string(key.name)) ? kRightShift : kLeftShift;
    EXPECT_EQ(key.shifted.shift, expected) << key.name;
  }
  EXPECT_EQ(shifted, 9 + 3 + 26 + 2 + 3 + 3 + 1);  // digits, -^¥, letters, @[, ;:], ,./, ろ
}

TEST(KeyboardLayout, KeysPrintTheirCharactersAsJisKeycapsDo) {
  const struct {
    const char* key;
    const char* top;
    const char* bottom;
  } cases[] = {
      {"1", "!", "1"}, {"0", "", "0"},    {"Q", "Q", ""},  {"@", "`", "@"},
      {"¥", "|", "¥"}, {"ろ", "_", "＼"}, {"/", "?", "/"},
  };
  for (const auto& c : cases) {
    const KeyCap* found = nullptr;
    for (const KeyCap& key : TypingKeys()) {
      if (key.name == c.key) found = &key;
    }
    ASSERT_NE(found, nullptr) << c.key;
    EXPECT_EQ(found->legendTop, c.top) << c.key;
    EXPECT_EQ(found->legendBottom, c.bottom) << c.key;
  }
}

// What a records feature needs: every key that types, once, with its index, name, characters
// and rectangle.
TEST(KeyboardLayout, TypingKeysCanBeEnumeratedByIndex) {
  std::set<int16_t> indexes;
  std::set<std::string> names;
  int characters = 0;
  for (const KeyCap& key : TypingKeys()) {
    EXPECT_TRUE(indexes.insert(key.index).second) << key.name;
    EXPECT_TRUE(names.insert(std::string(key.name)).second) << key.name;
    EXPECT_EQ(FindKey(key.index), &key) << key.name;
    EXPECT_EQ(KeyRect(key.index), key.area) << key.name;
    EXPECT_NE(key.area.Width, 0) << key.name;
    for (const KeyChar& kc : {key.plain, key.shifted}) {
      if (kc.ch == '\0') continue;
      ++characters;
      const KeyStroke stroke = StrokeOf(kc.ch);
      EXPECT_EQ(stroke.key, &key) << kc.ch;
      EXPECT_EQ(stroke.shift, kc.shift) << kc.ch;
      EXPECT_EQ(KeyRect(std::string(1, kc.ch)), key.area) << kc.ch;
    }
  }
  EXPECT_EQ(indexes.size(), 49u);
  EXPECT_EQ(characters, 95);                         // all of printable ASCII
  for (const int none : {-1, 1, 15, 32, 95, 200}) {  // no key has these indexes
    EXPECT_EQ(FindKey(static_cast<int16_t>(none)), nullptr) << none;
    EXPECT_EQ(KeyRect(static_cast<int16_t>(none)), KeyArea{}) << none;
  }
  EXPECT_EQ(KeyRect(int16_t{0}), (KeyArea{233, 175, 97, 41}));  // the space bar
  EXPECT_EQ(StrokeOf('\t').key, nullptr);
  EXPECT_EQ(StrokeOf('\x7f').key, nullptr);
}

}  // namespace
}  // namespace orvanta
