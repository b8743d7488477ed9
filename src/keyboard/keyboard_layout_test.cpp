// The keyboard table against what anyone can see on a Japanese JIS keyboard: which key carries
// a character, what is printed on it, where it sits, and which hand (so which Shift key) types it.
#include "keyboard/keyboard_layout.h"

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <map>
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
    const int16_t expected = leftHand.contains(std::string(key.name)) ? kRightShift : kLeftShift;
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

// Kana input on a JIS keyboard: the kana printed on each key, the small kana and punctuation
// printed beside them typed with Shift, voiced kana as the kana and then ゛, semi-voiced ones as
// the kana and then ゜.
TEST(KeyboardLayout, KanaAreTypedAsOnAJisKeyboard) {
  struct Stroke {
    const char* key;
    int16_t shift;
  };
  const struct {
    char32_t kana;
    std::vector<Stroke> strokes;
  } cases[] = {
      // Plain, and the long-vowel mark on the yen key.
      {U'か', {{"T", kNoShift}}},
      {U'ぬ', {{"1", kNoShift}}},
      {U'ろ', {{"ろ", kNoShift}}},
      {U'む', {{"]", kNoShift}}},
      {U'け', {{":", kNoShift}}},
      {U'ん', {{"Y", kNoShift}}},
      {U'ー', {{"¥", kNoShift}}},
      {U'゛', {{"@", kNoShift}}},
      // Small kana, を and punctuation, with the Shift key of the other hand.
      {U'ぁ', {{"3", kRightShift}}},
      {U'ぃ', {{"E", kRightShift}}},
      {U'ぅ', {{"4", kRightShift}}},
      {U'ぇ', {{"5", kRightShift}}},
      {U'ぉ', {{"6", kLeftShift}}},
      {U'ゃ', {{"7", kLeftShift}}},
      {U'ゅ', {{"8", kLeftShift}}},
      {U'ょ', {{"9", kLeftShift}}},
      {U'を', {{"0", kLeftShift}}},
      {U'っ', {{"Z", kRightShift}}},
      {U'「', {{"[", kLeftShift}}},
      {U'」', {{"]", kLeftShift}}},
      {U'、', {{",", kLeftShift}}},
      {U'。', {{".", kLeftShift}}},
      {U'・', {{"/", kLeftShift}}},
      // Voiced and semi-voiced.
      {U'が', {{"T", kNoShift}, {"@", kNoShift}}},
      {U'ぢ', {{"A", kNoShift}, {"@", kNoShift}}},
      {U'づ', {{"Z", kNoShift}, {"@", kNoShift}}},
      {U'ぶ', {{"2", kNoShift}, {"@", kNoShift}}},
      {U'ゔ', {{"4", kNoShift}, {"@", kNoShift}}},
      {U'ぼ', {{"-", kNoShift}, {"@", kNoShift}}},
      {U'ぱ', {{"F", kNoShift}, {"[", kNoShift}}},
      {U'ぴ', {{"V", kNoShift}, {"[", kNoShift}}},
      {U'ぺ', {{"^", kNoShift}, {"[", kNoShift}}},
      // No key: kana that JIS kana input does not type, katakana, Latin letters.
      {U'ゐ', {}},
      {U'ゑ', {}},
      {U'ゎ', {}},
      {U'カ', {}},
      {U'a', {}},
  };
  for (const auto& c : cases) {
    const KanaStrokes found = StrokesOfKana(c.kana);
    std::vector<std::pair<std::string, int16_t>> got, expected;
    for (const KeyStroke& s : found.Strokes()) got.emplace_back(Name(s.key), s.shift);
    for (const Stroke& s : c.strokes) expected.emplace_back(s.key, s.shift);
    EXPECT_EQ(got, expected) << "U+" << std::hex << static_cast<uint32_t>(c.kana);
  }
}

// Each key's place is its Linux input event code, as the kernel names the keys of a JIS
// keyboard; the X server and Wayland report them plus 8.
TEST(KeyboardLayout, KeysAreFoundByTheirPlaceOnTheKeyboard) {
  const struct {
    const char* key;
    int place;
  } cases[] = {
      {"1", KEY_1},
      {"0", KEY_0},
      {"-", KEY_MINUS},
      {"^", KEY_EQUAL},
      {"¥", KEY_YEN},
      {"Back space", KEY_BACKSPACE},
      {"Tab", KEY_TAB},
      {"Q", KEY_Q},
      {"P", KEY_P},
      {"@", KEY_LEFTBRACE},
      {"[", KEY_RIGHTBRACE},
      {"Enter", KEY_ENTER},
      {"Caps Lock", KEY_CAPSLOCK},
      {"A", KEY_A},
      {"L", KEY_L},
      {";", KEY_SEMICOLON},
      {":", KEY_APOSTROPHE},
      {"]", KEY_BACKSLASH},
      {"Z", KEY_Z},
      {"M", KEY_M},
      {",", KEY_COMMA},
      {".", KEY_DOT},
      {"/", KEY_SLASH},
      {"ろ", KEY_RO},
      {"Space", KEY_SPACE},
      {"半角/全角", KEY_GRAVE},
      {"無変換", KEY_MUHENKAN},
      {"変換", KEY_HENKAN},
      {"カタカナ\nひらがな", KEY_KATAKANAHIRAGANA},
      {"Menu", KEY_COMPOSE},
  };
  for (const auto& c : cases) EXPECT_EQ(Name(KeyAtPlace(c.place)), c.key) << c.place;
  // The letters lie in three runs of codes, row by row.
  const std::pair<const char*, int> runs[] = {
      {"QWERTYUIOP", KEY_Q}, {"ASDFGHJKL", KEY_A}, {"ZXCVBNM", KEY_Z}};
  for (const auto& [letters, first] : runs) {
    for (int i = 0; letters[i] != '\0'; ++i) {
      EXPECT_EQ(Name(KeyAtPlace(first + i)), std::string(1, letters[i]));
    }
  }
  for (int digit = 1; digit <= 9; ++digit) {
    EXPECT_EQ(Name(KeyAtPlace(KEY_1 + digit - 1)), std::to_string(digit));
  }
  const KeyCap* left = KeyAtPlace(KEY_LEFTSHIFT);
  const KeyCap* right = KeyAtPlace(KEY_RIGHTSHIFT);
  ASSERT_TRUE(left && right);
  EXPECT_EQ(left->index, kLeftShift);
  EXPECT_EQ(right->index, kRightShift);
  for (const int none : {0, KEY_ESC, KEY_KP1, KEY_F1, 255, 256, -1}) {
    EXPECT_EQ(KeyAtPlace(none), nullptr) << none;
  }
}

// Touch typing on a JIS keyboard: each key with the finger that presses it, named as the player
// is told. Every key of the picture is listed once, so a key moved to a neighbouring finger
// shows here, whichever column it lands in.
TEST(KeyboardLayout, EveryKeyHasTheFingerOfJisTouchTyping) {
  const struct {
    Finger finger;
    const char* name;
    std::set<std::string> keys;
  } fingers[] = {
      {Finger::LeftLittle,
       "左手小指",
       {"半角/全角", "1", "Tab", "Q", "Caps Lock", "A", "Shift1", "Z", "Ctrl1"}},
      {Finger::LeftRing, "左手薬指", {"2", "W", "S", "X"}},
      {Finger::LeftMiddle, "左手中指", {"3", "E", "D", "C"}},
      {Finger::LeftIndex, "左手人差し指", {"4", "5", "R", "T", "F", "G", "V", "B"}},
      {Finger::RightIndex, "右手人差し指", {"6", "7", "Y", "U", "H", "J", "N", "M"}},
      {Finger::RightMiddle, "右手中指", {"8", "I", "K", ","}},
      {Finger::RightRing, "右手薬指", {"9", "O", "L", "."}},
      {Finger::RightLittle,
       "右手小指",
       {"0", "-", "^", "¥", "Back space", "P", "@", "[", "Enter", ";", ":", "]", "/", "ろ",
        "Shift2", "Ctrl2"}},
      {Finger::Thumb, "親指", {"無変換", "Space", "変換", "カタカナ\nひらがな"}},
      {Finger::None, "", {"Win1", "Alt1", "Alt2", "Win2", "Menu"}},
  };
  // A key by its name; the second Shift, Ctrl, Alt and Win of the picture get a 2.
  std::map<Finger, std::set<std::string>> found;
  std::map<std::string, int> seen;
  for (const KeyCap& key : KeyboardLayout()) {
    std::string name(key.name);
    if (name == "Shift" || name == "Ctrl" || name == "Alt" || name == "Win") {
      name += std::to_string(++seen[name]);
    }
    found[key.finger].insert(name);
  }
  for (const auto& f : fingers) {
    EXPECT_EQ(found[f.finger], f.keys) << f.name;
    EXPECT_EQ(FingerName(f.finger), f.name);
  }
}

}  // namespace
}  // namespace orvanta
