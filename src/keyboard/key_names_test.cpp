#include "keyboard/key_names.h"

#include <gtest/gtest.h>

#include "keyboard/key_map.h"

namespace orvanta {
namespace {

TEST(KeyCapName, TheLegendAndInKanaInputTheKanaBeforeIt) {
  const struct {
    const char* ch;  // a character the key types
    bool kanaInput;
    const char* name;
  } cases[] = {
      {"a", false, "A"},        {"a", true, "ち (A)"},   {"4", true, "う (4)"},
      {" ", false, "スペース"}, {" ", true, "スペース"}, {"\\", false, "¥"},
      {"_", false, "ろ"},       {"_", true, "ろ"},  // named by its kana: not "ろ (ろ)"
  };
  for (const auto& c : cases) {
    const KeyCap* key = FindKey(KeyIndex(c.ch));
    ASSERT_NE(key, nullptr) << c.ch;
    EXPECT_EQ(KeyCapName(*key, c.kanaInput), c.name) << c.ch << " kana " << c.kanaInput;
  }
}

}  // namespace
}  // namespace orvanta
