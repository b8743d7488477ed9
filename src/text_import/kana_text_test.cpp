/*
 * Compares the keys of whole readings under the initial variants and under a player's choice, then
 * checks which character is named when a reading cannot be typed.
 */
#include "text_import/kana_text.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(KanaText, ReadingsAreTypedInThePlayersSpellingsAsTheRewriteWouldWriteThem) {
  std::vector<std::string> chosen(kVariantCount);  // empty: the initial variants
  const auto initial = ReplacementsFor(chosen);
  // The index is the position of the variant entry, so these lines depend on the order of that
  // table.
  chosen[0] = "shi";   // し
  chosen[3] = "hu";    // ふ
  chosen[14] = "tya";  // ちゃ
  const auto players = ReplacementsFor(chosen);
  // A chosen spelling also changes a doubled consonant: ざっし goes from "zassi" to "zasshi", まっちゃ
  // from "maccha" to "mattya". ん is "nn" before や and at the end, "n" before だ.
  struct Case {
    std::string reading;
    std::string initialKeys;
    std::string playersKeys;
  } cases[] = {
      {"はをへ", "hawohe", "hawohe"},
      {"ざっし", "zassi", "zasshi"},
      {"ふしゅふ", "fusyufu", "husyuhu"},
      {"まっちゃ", "maccha", "mattya"},
      {"ほんや", "honnya", "honnya"},
      {"ほんだ", "honda", "honda"},
      {"カタカナ", "katakana", "katakana"},
      {"ゐゑ", "wiwe", "wiwe"},
      {"ヴァイオリン", "vaiorinn", "vaiorinn"},
      {"ゲーム", "ge-mu", "ge-mu"},
      {"3にん", "3ninn", "3ninn"},
      {"IBMの PC", "IBMno PC", "IBMno PC"},
      {"あっ", "axtu", "axtu"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeysOfReading(c.reading, initial).keys, c.initialKeys) << c.reading;
    EXPECT_EQ(KeysOfReading(c.reading, players).keys, c.playersKeys) << c.reading;
  }
}

TEST(KanaText, NamesTheFirstCharacterThatCannotBeTyped) {
  for (const auto& [reading, bad] : std::vector<std::pair<std::string, std::string>>{
           {"ねこ猫", "猫"}, {"ヷイン", "ヷ"}, {"ゕ", "ゕ"}, {"かゖ", "ゖ"}, {"é", "é"}}) {
    // Replacements play no part here, since a reading that fails returns before they are applied.
    // In かゖ the か could be typed, yet the keys stay empty.
    const TypedReading typed = KeysOfReading(reading, {});
    EXPECT_EQ(typed.keys, "") << reading;
    EXPECT_EQ(typed.untypeable, bad) << reading;
  }
}

}  // namespace
}  // namespace orvanta
