#include "keyboard/key_guide.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace orvanta {
namespace {

// Records what the guide does and keeps the resulting state of the shown picture.
class FakeSurface : public KeyboardSurface {
 public:
  void CopyArea(KeyPicture from, const KeyArea& area) override {
    ++copies;
    lit[{area.Left, area.Top}] = from == KeyPicture::Lit;
  }
  void SetKeyBackColor(int16_t index, int32_t color) override { keyColor[index] = color; }
  void SetShiftBackColor(int16_t side, int32_t color) override { shiftColor[side] = color; }

  // Top-left corners of the rectangles now showing the lit picture.
  std::vector<std::pair<int, int>> LitCorners() const {
    std::vector<std::pair<int, int>> out;
    for (const auto& [corner, on] : lit) {
      if (on) out.push_back(corner);
    }
    return out;
  }

  int copies = 0;
  std::map<std::pair<int, int>, bool> lit;
  std::map<int, int32_t> keyColor, shiftColor;
};

using Corners = std::vector<std::pair<int, int>>;

TEST(KeyGuide, LightsTheKeyAndTheShiftKeyOfTheOtherHand) {
  struct Case {
    const char* ch;
    Corners lit;
  } cases[] = {
      {"a", {{77, 90}}},
      {"A", {{77, 90}, {562, 131}}},  // right Shift
      {"Y", {{1, 131}, {275, 47}}},   // left Shift
      {" ", {{233, 175}}},
      {"_", {{1, 131}, {519, 131}}},
      {"\\", {{547, 4}}},
      {"'", {{1, 131}, {296, 4}}},  // Shift and 7, as in "t'i" for てぃ
  };
  for (const Case& c : cases) {
    FakeSurface surface;
    KeyGuide guide(surface);
    guide.ShowKeyGuide(c.ch);
    EXPECT_EQ(surface.LitCorners(), c.lit) << c.ch;
  }
}

TEST(KeyGuide, PutsOutWhatItLitBefore) {
  FakeSurface surface;
  KeyGuide guide(surface);
  guide.ShowKeyGuide("");  // the first call has nothing to put out
  EXPECT_EQ(surface.copies, 0);

  guide.ShowKeyGuide("A");
  EXPECT_EQ(surface.keyColor[33], kColorRed);
  EXPECT_EQ(surface.shiftColor[2], kColorRed);
  ASSERT_NE(guide.Lit().key, nullptr);
  EXPECT_EQ(guide.Lit().key->name, "A");
  EXPECT_EQ(guide.Lit().shift, kRightShift);
  guide.ShowKeyGuide("b");
  EXPECT_EQ(surface.LitCorners(), (Corners{{263, 132}}));
  EXPECT_EQ(surface.keyColor[33], kColorButtonFace);
  EXPECT_EQ(surface.keyColor[34], kColorRed);
  EXPECT_EQ(surface.shiftColor[2], kColorButtonFace);

  guide.ShowKeyGuide("b");  // the same key twice stays lit
  EXPECT_EQ(surface.LitCorners(), (Corners{{263, 132}}));

  guide.ShowKeyGuide("");
  EXPECT_TRUE(surface.LitCorners().empty());
  EXPECT_EQ(guide.Lit().key, nullptr);  // put out, though the state still names B
  const int copies = surface.copies;
  guide.ShowKeyGuide("");  // a second empty call changes nothing visible
  EXPECT_TRUE(surface.LitCorners().empty());
  EXPECT_EQ(surface.copies, copies + 1);  // it puts out B once more: the state names B

  guide.ShowKeyGuide("A");
  guide.ShowKeyGuide("あ");  // no key: the previous one goes out, nothing lights
  EXPECT_TRUE(surface.LitCorners().empty());
}

TEST(KeyGuide, CopiesOnlyTheRectanglesConcerned) {
  FakeSurface surface;
  KeyGuide guide(surface);
  guide.ShowKeyGuide("A");
  EXPECT_EQ(surface.copies, 2);
  guide.ShowKeyGuide("Y");
  EXPECT_EQ(surface.copies, 6);  // two out, two in
}

}  // namespace
}  // namespace orvanta
