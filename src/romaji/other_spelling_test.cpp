#include "romaji/other_spelling.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(OtherSpellingTest, AWrongKeyThatBeginsAnotherSpellingOfTheKanaIsTold) {
  const struct {
    const char* reading;
    size_t typed;
    char key;
    const char* kana;  // nullptr: no other spelling
    const char* spelling;
  } cases[] = {
      {"tikara", 0, 'c', "ち", "chi"},  // ち of "ti" begun as "chi"
      {"tikara", 1, 'h', nullptr, ""},  // "th" begins no spelling of ち
      {"sinbun", 1, 'h', "し", "shi"},  // the "s" typed, then "h"
      {"syasin", 1, 'h', "しゃ", "sha"}, {"zisyo", 0, 'j', "じ", "ji"},
      {"tukue", 1, 's', "つ", "tsu"},    {"hune", 0, 'f', "ふ", "fu"},
      {"tikara", 2, 'x', nullptr, ""},  // か: a slip of the finger
      {"tikara", 0, 't', nullptr, ""},  // the key of the reading's own spelling
      {"ABC", 0, 'x', nullptr, ""},     // a Latin word composes no kana
      {"tikara", 9, 'c', nullptr, ""},  // past the end
  };
  for (const auto& c : cases) {
    const std::optional<OtherSpelling> other = BegunOtherSpelling(c.reading, c.typed, c.key);
    if (c.kana == nullptr) {
      EXPECT_FALSE(other) << c.reading << " " << c.typed << " " << c.key;
      continue;
    }
    ASSERT_TRUE(other) << c.reading << " " << c.typed << " " << c.key;
    EXPECT_EQ(other->kana, c.kana) << c.reading;
    EXPECT_EQ(other->spelling, c.spelling) << c.reading;
  }
}

}  // namespace
}  // namespace orvanta
