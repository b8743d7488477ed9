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

}  // namespace
}  // namespace orvanta
