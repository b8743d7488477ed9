#include "keyboard/key_rect.h"

#include <array>

#include "keyboard/key_map.h"

namespace orvanta {
namespace {

constexpr int kW = 39;  // every character key
constexpr int kH = 38;

constexpr KeyCap Char(int16_t index, int left, int top, std::string_view lower,
                      std::string_view upper, std::string_view kana) {
  return {KeyKind::Character, {left, top, kW, kH}, index, lower, upper, kana};
}
constexpr KeyCap Other(int left, int top, int width, int height, std::string_view name) {
  return {KeyKind::Other, {left, top, width, height}, -1, name, "", ""};
}

// Row by row. The Enter key is two rows high and L-shaped; it is listed as its two parts,
// which the painter joins.
constexpr std::array kLayout{
    // Row 1
    Other(4, 4, 39, 38, "半角/全角"),
    Char(17, 46, 4, "1", "!", "ぬ"), Char(18, 87, 4, "2", "\"", "ふ"),
    Char(19, 130, 4, "3", "#", "あ"), Char(20, 172, 4, "4", "$", "う"),
    Char(21, 213, 4, "5", "%", "え"), Char(22, 254, 4, "6", "&", "お"),
    Char(23, 296, 4, "7", "'", "や"), Char(24, 338, 4, "8", "(", "ゆ"),
    Char(25, 381, 4, "9", ")", "よ"), Char(16, 422, 4, "0", "", "わ"),
    Char(29, 464, 4, "-", "=", "ほ"), Char(94, 505, 4, "^", "~", "へ"),
    Char(92, 547, 4, "\\", "|", "ー"),
    Other(589, 4, 40, 38, "Back space"),
    // Row 2
    Other(1, 47, 59, 38, "Tab"),
    Char(49, 63, 47, "Q", "", "た"), Char(55, 105, 47, "W", "", "て"),
    Char(37, 150, 47, "E", "", "い"), Char(50, 192, 47, "R", "", "す"),
    Char(52, 232, 47, "T", "", "か"), Char(57, 275, 47, "Y", "", "ん"),
    Char(53, 319, 47, "U", "", "な"), Char(41, 361, 47, "I", "", "に"),
    Char(47, 403, 47, "O", "", "ら"), Char(48, 445, 47, "P", "", "せ"),
    Char(64, 487, 47, "@", "`", "゛"), Char(91, 531, 47, "[", "{", "゜"),
    Other(573, 47, 56, 38, "Enter"),
    Other(586, 85, 43, 41, "Enter"),
    // Row 3
    Other(1, 88, 73, 38, "Caps Lock"),
    Char(33, 77, 90, "A", "", "ち"), Char(51, 119, 88, "S", "", "と"),
    Char(36, 161, 90, "D", "", "し"), Char(38, 203, 88, "F", "", "は"),
    Char(39, 247, 88, "G", "", "き"), Char(40, 289, 88, "H", "", "く"),
    Char(42, 331, 88, "J", "", "ま"), Char(43, 373, 88, "K", "", "の"),
    Char(44, 418, 88, "L", "", "り"), Char(27, 459, 88, ";", "+", "れ"),
    Char(26, 501, 88, ":", "*", "け"), Char(93, 544, 88, "]", "}", "む"),
    // Row 4
    KeyCap{KeyKind::Shift, {1, 131, 90, 41}, 1, "Shift", "", ""},
    Char(58, 94, 131, "Z", "", "つ"), Char(56, 136, 132, "X", "", "さ"),
    Char(35, 179, 132, "C", "", "そ"), Char(54, 220, 130, "V", "", "ひ"),
    Char(34, 263, 132, "B", "", "こ"), Char(46, 306, 132, "N", "", "み"),
    Char(45, 347, 131, "M", "", "も"), Char(28, 391, 131, ",", "<", "ね"),
    Char(30, 433, 131, ".", ">", "る"), Char(31, 477, 131, "/", "?", "め"),
    Char(63, 519, 131, "\\", "_", "ろ"),
    KeyCap{KeyKind::Shift, {562, 131, 67, 41}, 2, "Shift", "", ""},
    // Row 5
    Other(1, 175, 54, 41, "Ctrl"), Other(58, 175, 40, 41, "Win"),
    Other(101, 175, 40, 41, "Alt"), Other(144, 175, 86, 41, "無変換"),
    KeyCap{KeyKind::Space, {233, 175, 97, 41}, 0, "", "", ""},
    Other(333, 175, 70, 41, "変換"), Other(406, 175, 50, 41, "カタカナ\nひらがな"),
    Other(459, 175, 40, 41, "Alt"), Other(502, 175, 40, 41, "Win"),
    Other(545, 175, 40, 41, "Menu"), Other(588, 175, 41, 41, "Ctrl"),
};

// Rectangles of the printable ASCII characters (space to "~") and of the two Shift keys,
// looked up once from the layout through the key index of each character.
struct RectTable {
  std::array<KeyArea, 95> chars{};
  std::array<KeyArea, 3> shifts{};
  RectTable() {
    for (int c = 0x20; c <= 0x7E; ++c) {
      const char ch = static_cast<char>(c);
      const int16_t index = KeyIndex(std::string_view(&ch, 1));
      for (const KeyCap& cap : kLayout) {
        if ((cap.kind == KeyKind::Character || cap.kind == KeyKind::Space) &&
            cap.index == index) {
          chars[c - 0x20] = cap.area;
        }
      }
    }
    for (const KeyCap& cap : kLayout) {
      if (cap.kind == KeyKind::Shift) shifts[cap.index] = cap.area;
    }
  }
};

const RectTable& Rects() {
  static const RectTable table;
  return table;
}

}  // namespace

std::span<const KeyCap> KeyboardLayout() { return kLayout; }

KeyArea KeyRect(std::string_view name) {
  if (name.size() == 1) {
    const int c = static_cast<unsigned char>(name[0]);
    if (c >= 0x20 && c <= 0x7E) return Rects().chars[c - 0x20];
    return {};
  }
  if (name.size() == 6) {
    static constexpr std::string_view kShift = "SHIFT";
    for (size_t i = 0; i < kShift.size(); ++i) {
      const char up = (name[i] >= 'a' && name[i] <= 'z') ? static_cast<char>(name[i] - 32) : name[i];
      if (up != kShift[i]) return {};
    }
    if (name[5] == '1') return Rects().shifts[1];
    if (name[5] == '2') return Rects().shifts[2];
  }
  return {};
}

void KeyRect(std::string_view name, KeyArea& area) { area = KeyRect(name); }

}  // namespace orvanta
