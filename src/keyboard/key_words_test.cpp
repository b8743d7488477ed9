#include "keyboard/key_words.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(NextKeyWords, NameTheKeyAndTheShiftKeyOfTheOtherHand) {
  const struct {
    const char* ch;
    const char* words;
  } cases[] = {
      {"u", "次のキー: U"},
      {"U", "次のキー: U、左シフト"},  // a right-hand letter: the left Shift key
      {"A", "次のキー: A、右シフト"},
      {" ", "次のキー: スペース"},
      {"\\", "次のキー: ¥"},  // the backslash is the yen key's
      {"_", "次のキー: ろ、左シフト"},
      {"-", "次のキー: -"},
      {"", "次のキー: なし"},
      {"ab", "次のキー: なし"},
      {"\t", "次のキー: なし"},
      {"\xE3\x81\x82", "次のキー: なし"},  // あ: no key types it
  };
  for (const auto& c : cases) EXPECT_EQ(NextKeyWords(c.ch), c.words) << "for " << c.ch;
}

// Kana input names the kana a stroke types before its key.
TEST(NextKeyWords, NameTheKanaOfAStrokeBeforeItsKey) {
  const struct {
    char32_t kana;
    int stroke;
    const char* words;
  } cases[] = {
      {U'か', 0, "次のキー: か (T)"},           {U'が', 1, "次のキー: ゛ (@)"},
      {U'っ', 0, "次のキー: っ (Z)、右シフト"}, {U'を', 0, "次のキー: を (0)、左シフト"},
      {U'ー', 0, "次のキー: ー (¥)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NextKeyWords(StrokesOfKana(c.kana).strokes[static_cast<size_t>(c.stroke)]), c.words)
        << c.words;
  }
  EXPECT_EQ(NextKeyWords(KeyStroke{}), "次のキー: なし");
}

// With the finger guide on, the finger that presses the key follows its name.
TEST(NextKeyWords, NameTheFingerAfterTheKey) {
  const auto kana = [](char32_t k) { return StrokesOfKana(k).strokes[0]; };
  const struct {
    KeyStroke stroke;
    bool kana;
    const char* words;
  } cases[] = {
      {StrokeOf('f'), false, "次のキー: F (左手人差し指)"},
      {StrokeOf('A'), false, "次のキー: A (左手小指)、右シフト"},
      {StrokeOf(';'), false, "次のキー: ; (右手小指)"},
      {StrokeOf(' '), false, "次のキー: スペース (親指)"},
      {kana(U'っ'), true, "次のキー: っ (Z、左手小指)、右シフト"},
      {kana(U'ね'), true, "次のキー: ね (,、右手中指)"},
      {KeyStroke{}, true, "次のキー: なし"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NextKeyWords(c.stroke, {.kana = c.kana, .finger = true}), c.words) << c.words;
  }
}

}  // namespace
}  // namespace orvanta
