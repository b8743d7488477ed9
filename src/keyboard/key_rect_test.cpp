#include "keyboard/key_rect.h"

#include <gtest/gtest.h>

#include <set>

#include "keyboard/key_map.h"

namespace orvanta {
namespace {

TEST(KeyRect, GivesTheRectanglesOfTheTable) {
  struct Case {
    const char* name;
    KeyArea area;
  } cases[] = {
      {"SHIFT1", {1, 131, 90, 41}},
      {"Shift2", {562, 131, 67, 41}},
      {" ", {233, 175, 97, 41}},
      {"1", {46, 4, 39, 38}},
      {"!", {46, 4, 39, 38}},
      {"0", {422, 4, 39, 38}},
      {"a", {77, 90, 39, 38}},
      {"A", {77, 90, 39, 38}},
      {"d", {161, 90, 39, 38}},
      {"v", {220, 130, 39, 38}},
      {"x", {136, 132, 39, 38}},
      {"_", {519, 131, 39, 38}},
      {"\\", {547, 4, 39, 38}},
      {"|", {547, 4, 39, 38}},
      {"@", {487, 47, 39, 38}},
      {"`", {487, 47, 39, 38}},
      {"}", {544, 88, 39, 38}},
      {"?", {477, 131, 39, 38}},
      {"", {}},
      {"SHIFT3", {}},
      {"ab", {}},
      {"あ", {}},
      {"\t", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyRect(c.name), c.area) << "'" << c.name << "'";
  KeyArea out{9, 9, 9, 9};
  KeyRect("nothing", out);
  EXPECT_EQ(out, KeyArea{});
}

TEST(KeyRect, EveryCharacterHasARectOnTheKeyOfItsIndex) {
  for (int c = 0x20; c <= 0x7E; ++c) {
    const std::string ch(1, static_cast<char>(c));
    const KeyArea area = KeyRect(ch);
    ASSERT_NE(area.Width, 0) << ch;
    int owners = 0;
    for (const KeyCap& cap : KeyboardLayout()) {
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
    if (keys[i].kind == KeyKind::Character || keys[i].kind == KeyKind::Space) {
      EXPECT_TRUE(indexes.insert(keys[i].index).second) << keys[i].index;
    }
    for (size_t j = i + 1; j < keys.size(); ++j) {
      const KeyArea& b = keys[j].area;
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
