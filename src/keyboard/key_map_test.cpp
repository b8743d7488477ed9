#include "keyboard/key_map.h"

#include <gtest/gtest.h>

#include <map>

namespace orvanta {
namespace {

// The whole map for printable ASCII: key index and Shift side of every character.
const std::map<char, std::pair<int, int>>& ExpectedMap() {
  static const auto* map = [] {
    auto* m = new std::map<char, std::pair<int, int>>{
        {' ', {0, 0}},  {'0', {16, 0}}, {':', {26, 0}}, {'*', {26, 1}}, {';', {27, 0}},
        {'+', {27, 1}}, {',', {28, 0}}, {'<', {28, 1}}, {'-', {29, 0}}, {'=', {29, 1}},
        {'.', {30, 0}}, {'>', {30, 1}}, {'/', {31, 0}}, {'?', {31, 1}}, {'_', {63, 1}},
        {'@', {64, 0}}, {'`', {64, 1}}, {'[', {91, 0}}, {'{', {91, 1}}, {'\\', {92, 0}},
        {'|', {92, 1}}, {']', {93, 0}}, {'}', {93, 1}}, {'^', {94, 0}}, {'~', {94, 1}},
    };
    // The character at d - 1 shares the key of digit d: 1 gives '!' with index 17 and the right
    // Shift key, 6 gives '&' with 22 and the left.
    const char* shifted = "!\"#$%&'()";
    for (int d = 1; d <= 9; ++d) {
      (*m)[static_cast<char>('0' + d)] = {16 + d, 0};
      (*m)[shifted[d - 1]] = {16 + d, d <= 5 ? 2 : 1};
    }
    const std::string leftHand = "ASDFGZXCVBQWERT";
    // A key's index is its capital's code less 32, so 'A' (65) and 'a' both give 33.
    for (char c = 'A'; c <= 'Z'; ++c) {
      (*m)[c] = {c - 32, leftHand.find(c) != std::string::npos ? 2 : 1};
      (*m)[static_cast<char>(c + 32)] = {c - 32, 0};
    }
    return m;
  }();
  return *map;
}

TEST(KeyMap, CoversEveryPrintableAsciiCharacter) {
  // 25 listed, 18 on the digit keys and 52 letters; a character entered twice would leave the
  // count short.
  ASSERT_EQ(ExpectedMap().size(), 95u);
  for (const auto& [ch, expected] : ExpectedMap()) {
    const std::string text(1, ch);
    EXPECT_EQ(KeyIndex(text), expected.first) << "KeyIndex('" << ch << "')";
    EXPECT_EQ(ShiftSide(text), expected.second) << "ShiftSide('" << ch << "')";
  }
}

TEST(KeyMap, CharactersOutsidePrintableAsciiHaveNoKey) {
  // The kana and é are longer than one byte in UTF-8, and the empty text is shorter.
  for (const char* ch : {"あ", "\t", "\x7f", "é", ""}) {
    EXPECT_EQ(KeyIndex(ch), -1) << ch;
    EXPECT_EQ(ShiftSide(ch), 0) << ch;
  }
}

// Shift counts when the character needs it or when Shift was held: Shift with Caps Lock types
// "z" on the key of っ, and Shift with the space bar a space.
TEST(KeyMap, TheKeyOfACharacterWithoutItsPlace) {
  const int16_t z = KeyIndex("z");
  const struct {
    char32_t c;
    bool shiftHeld;
    PressedKey key;
  } cases[] = {
      {U'z', false, {z, false}},
      {U'Z', false, {z, true}},
      {U'z', true, {z, true}},
      {U'!', false, {KeyIndex("1"), true}},
      {U' ', true, {KeyIndex(" "), true}},
      {U'\\', false, {KeyIndex("\\"), false}},
      {U'あ', true, {-1, false}},
      {U'\t', false, {-1, false}},
      {0x7A + 0x100, false, {-1, false}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PressedKeyOfCharacter(c.c, c.shiftHeld), c.key)
        << static_cast<uint32_t>(c.c) << " shift held " << c.shiftHeld;
  }
}

}  // namespace
}  // namespace orvanta
