#include "keyboard/key_rect.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "keyboard/key_map.h"

namespace orvanta {
namespace {

// By name: a character of printable ASCII, found on the key of the table that types it (see
// the next test), the Shift keys as "SHIFT1" and "SHIFT2" in any case, and nothing else.
TEST(KeyRect, FindsTheShiftKeysByNameInAnyCaseAndNothingElse) {
  for (const KeyCap& key : KeyboardLayout()) {
    if (key.kind != KeyKind::Shift) continue;
    const std::string side = std::to_string(key.index);
    for (const std::string& name : {"SHIFT" + side, "Shift" + side, "shift" + side}) {
      EXPECT_EQ(KeyRect(name), key.area) << name;
    }
  }
  for (const char* name :
       {"", "SHIFT0", "SHIFT3", "SHIFT12", "SHIFT", "ab", "あ", "\t", "nothing"}) {
    EXPECT_EQ(KeyRect(name), KeyArea{}) << "'" << name << "'";
  }
  KeyArea out{9, 9, 9, 9};
  KeyRect("nothing", out);
  EXPECT_EQ(out, KeyArea{});
  KeyRect("a", out);
  EXPECT_EQ(out, KeyRect("A"));
  // The places the key guide's own examples name: the space bar, ろ for "_", ¥ for the
  // backslash.
  EXPECT_EQ(KeyRect(" "), (KeyArea{233, 175, 97, 41}));
  EXPECT_EQ(KeyRect("_"), (KeyArea{519, 131, 39, 38}));
  EXPECT_EQ(KeyRect("\\"), (KeyArea{547, 4, 39, 38}));
}

// Every character key is 39 wide and 38 high; the Shift keys and the space bar are 41 high.
TEST(KeyRect, KeysHaveTheSizesOfTheirKind) {
  for (const KeyCap& key : KeyboardLayout()) {
    if (key.kind == KeyKind::Character) {
      EXPECT_EQ(key.area.Width, 39) << key.name;
      EXPECT_EQ(key.area.Height, 38) << key.name;
    } else if (key.kind == KeyKind::Shift || key.kind == KeyKind::Space) {
      EXPECT_EQ(key.area.Height, 41) << key.name;
    }
  }
}

TEST(KeyRect, EveryCharacterHasARectOnTheKeyOfItsIndex) {
  for (int c = 0x20; c <= 0x7E; ++c) {
    const std::string ch(1, static_cast<char>(c));
    const KeyArea area = KeyRect(ch);
    // Zero width is the answer for a name with no key; going on would compare an empty rectangle.
    ASSERT_NE(area.Width, 0) << ch;
    int owners = 0;
    for (const KeyCap& cap : KeyboardLayout()) {
      // The owner is found by its rectangle alone, so the index it carries is a separate check on
      // KeyIndex.
      if (cap.area == area) {
        ++owners;
        EXPECT_EQ(cap.index, KeyIndex(ch)) << ch;
      }
    }
    EXPECT_EQ(owners, 1) << ch;
  }
}

TEST(KeyboardLayout, KeysLieInsideThePictureAndDoNotOverlap) {
  const auto keys = KeyboardLayout();
  std::set<int> indexes;
  for (size_t i = 0; i < keys.size(); ++i) {
    const KeyArea& a = keys[i].area;
    EXPECT_GE(a.Left, 0);
    EXPECT_GE(a.Top, 0);
    EXPECT_LE(a.Left + a.Width, kKeyboardWidth);
    EXPECT_LE(a.Top + a.Height, kKeyboardHeight);
    // Shift keys hold their side as the index and the other keys share -1, so only keys that type
    // must differ.
    if (keys[i].kind == KeyKind::Character || keys[i].kind == KeyKind::Space) {
      EXPECT_TRUE(indexes.insert(keys[i].index).second) << keys[i].index;
    }
    for (size_t j = i + 1; j < keys.size(); ++j) {
      const KeyArea& b = keys[j].area;
      // Touching edges do not count: the upper part of Enter ends at 47 + 38 = 85, where the lower
      // part begins.
      const bool overlap = a.Left < b.Left + b.Width && b.Left < a.Left + a.Width &&
                           a.Top < b.Top + b.Height && b.Top < a.Top + a.Height;
      const bool sameKey = keys[i].name == keys[j].name && keys[i].kind == KeyKind::Other;
      EXPECT_TRUE(!overlap || sameKey) << keys[i].name << " / " << keys[j].name;
    }
  }
  EXPECT_EQ(indexes.size(), 49u);  // 48 character keys and the space bar
}

}  // namespace
}  // namespace orvanta
