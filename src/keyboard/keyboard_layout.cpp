#include "keyboard/keyboard_layout.h"

#include <array>
#include <cstddef>

#include "common/utf8.h"

namespace orvanta {
namespace {

constexpr int kW = 39;  // every character key
constexpr int kH = 38;

// The Shift key of a shifted character in the table below.
constexpr int16_t L = kLeftShift;   // a character of the right hand
constexpr int16_t R = kRightShift;  // a character of the left hand
constexpr int16_t N = kNoShift;     // no shifted character

// A character key: name, the character typed without and with Shift (and the Shift key that
// one needs), the legend and the kana.
constexpr KeyCap Key(int16_t index, int left, int top, std::string_view name, KeyChar plain,
                     KeyChar shifted, std::string_view legendTop, std::string_view legendBottom,
                     std::string_view kana) {
  KeyCap key;
  key.kind = KeyKind::Character;
  key.area = {left, top, kW, kH};
  key.index = index;
  key.name = name;
  key.plain = plain;
  key.shifted = shifted;
  key.legendTop = legendTop;
  key.legendBottom = legendBottom;
  key.kana = kana;
  return key;
}

// A key that prints what it types: the unshifted character bottom left (it also names the
// key), the shifted one top left. shifted may be "" (the 0 key).
constexpr KeyCap Sym(int16_t index, int left, int top, std::string_view plain,
                     std::string_view shifted, int16_t shift, std::string_view kana) {
  return Key(index, left, top, plain, {plain[0], kNoShift},
             shifted.empty() ? KeyChar{} : KeyChar{shifted[0], shift}, shifted, plain, kana);
}

// A letter key: the small letter without Shift, the capital with it; only the capital is
// printed.
constexpr KeyCap Letter(int16_t index, int left, int top, std::string_view small,
                        std::string_view capital, int16_t shift, std::string_view kana) {
  return Key(index, left, top, capital, {small[0], kNoShift}, {capital[0], shift}, capital, "",
             kana);
}

constexpr KeyCap SpaceBar(int left, int top, int width, int height) {
  KeyCap key;
  key.kind = KeyKind::Space;
  key.area = {left, top, width, height};
  key.index = 0;
  key.name = "Space";
  key.plain = {' ', kNoShift};
  return key;
}

constexpr KeyCap ShiftKey(int16_t side, int left, int top, int width, int height) {
  KeyCap key;
  key.kind = KeyKind::Shift;
  key.area = {left, top, width, height};
  key.index = side;
  key.name = "Shift";
  return key;
}

// A key that types nothing; its name is printed on it.
constexpr KeyCap Other(int left, int top, int width, int height, std::string_view name) {
  KeyCap key;
  key.area = {left, top, width, height};
  key.name = name;
  return key;
}

// The rows one after the other, each key marked with its row number.
template <std::size_t... Sizes>
constexpr auto Rows(const std::array<KeyCap, Sizes>&... rows) {
  std::array<KeyCap, (Sizes + ...)> all{};
  std::size_t i = 0;
  int row = 0;
  const auto append = [&](const auto& keys) {
    ++row;
    for (KeyCap key : keys) {
      key.row = row;
      all[i++] = key;
    }
  };
  (append(rows), ...);
  return all;
}

// clang-format off
constexpr auto kLayout = Rows(
    std::array{
        // Other(left, top, width, height, name)
        Other(4, 4, 39, 38, "半角/全角"),
        // Sym(index, left, top, unshifted, shifted, its Shift key, kana)
        Sym(17,  46, 4, "1",  "!",  R, "ぬ"),
        Sym(18,  87, 4, "2",  "\"", R, "ふ"),
        Sym(19, 130, 4, "3",  "#",  R, "あ"),
        Sym(20, 172, 4, "4",  "$",  R, "う"),
        Sym(21, 213, 4, "5",  "%",  R, "え"),
        Sym(22, 254, 4, "6",  "&",  L, "お"),
        Sym(23, 296, 4, "7",  "'",  L, "や"),
        Sym(24, 338, 4, "8",  "(",  L, "ゆ"),
        Sym(25, 381, 4, "9",  ")",  L, "よ"),
        Sym(16, 422, 4, "0",  "",   N, "わ"),
        Sym(29, 464, 4, "-",  "=",  L, "ほ"),
        Sym(94, 505, 4, "^",  "~",  L, "へ"),
        // The backslash key; as on JIS keycaps it shows the yen sign for the backslash.
        Key(92, 547, 4, "¥", {'\\', kNoShift}, {'|', L}, "|", "¥", "ー"),
        Other(589, 4, 40, 38, "Back space"),
    },
    std::array{
        Other(1, 47, 59, 38, "Tab"),
        // Letter(index, left, top, small, capital, the capital's Shift key, kana)
        Letter(49,  63, 47, "q", "Q", R, "た"),
        Letter(55, 105, 47, "w", "W", R, "て"),
        Letter(37, 150, 47, "e", "E", R, "い"),
        Letter(50, 192, 47, "r", "R", R, "す"),
        Letter(52, 232, 47, "t", "T", R, "か"),
        Letter(57, 275, 47, "y", "Y", L, "ん"),
        Letter(53, 319, 47, "u", "U", L, "な"),
        Letter(41, 361, 47, "i", "I", L, "に"),
        Letter(47, 403, 47, "o", "O", L, "ら"),
        Letter(48, 445, 47, "p", "P", L, "せ"),
        Sym(64, 487, 47, "@", "`", L, "゛"),
        Sym(91, 531, 47, "[", "{", L, "゜"),
        Other(573, 47, 56, 38, "Enter"),
        Other(586, 85, 43, 41, "Enter"),
    },
    std::array{
        Other(1, 88, 73, 38, "Caps Lock"),
        Letter(33,  77, 90, "a", "A", R, "ち"),
        Letter(51, 119, 88, "s", "S", R, "と"),
        Letter(36, 161, 90, "d", "D", R, "し"),
        Letter(38, 203, 88, "f", "F", R, "は"),
        Letter(39, 247, 88, "g", "G", R, "き"),
        Letter(40, 289, 88, "h", "H", L, "く"),
        Letter(42, 331, 88, "j", "J", L, "ま"),
        Letter(43, 373, 88, "k", "K", L, "の"),
        Letter(44, 418, 88, "l", "L", L, "り"),
        Sym(27, 459, 88, ";", "+", L, "れ"),
        Sym(26, 501, 88, ":", "*", L, "け"),
        Sym(93, 544, 88, "]", "}", L, "む"),
    },
    std::array{
        ShiftKey(kLeftShift, 1, 131, 90, 41),
        Letter(58,  94, 131, "z", "Z", R, "つ"),
        Letter(56, 136, 132, "x", "X", R, "さ"),
        Letter(35, 179, 132, "c", "C", R, "そ"),
        Letter(54, 220, 130, "v", "V", R, "ひ"),
        Letter(34, 263, 132, "b", "B", R, "こ"),
        Letter(46, 306, 132, "n", "N", L, "み"),
        Letter(45, 347, 131, "m", "M", L, "も"),
        Sym(28, 391, 131, ",", "<", L, "ね"),
        Sym(30, 433, 131, ".", ">", L, "る"),
        Sym(31, 477, 131, "/", "?", L, "め"),
        // The ろ key types only the underscore here: the backslash is the yen key's. Its
        // backslash is printed full width, which Japanese fonts do not turn into a yen sign.
        Key(63, 519, 131, "ろ", {}, {'_', L}, "_", "＼", "ろ"),
        ShiftKey(kRightShift, 562, 131, 67, 41),
    },
    std::array{
        Other(1, 175, 54, 41, "Ctrl"),
        Other(58, 175, 40, 41, "Win"),
        Other(101, 175, 40, 41, "Alt"),
        Other(144, 175, 86, 41, "無変換"),
        SpaceBar(233, 175, 97, 41),
        Other(333, 175, 70, 41, "変換"),
        Other(406, 175, 50, 41, "カタカナ\nひらがな"),
        Other(459, 175, 40, 41, "Alt"),
        Other(502, 175, 40, 41, "Win"),
        Other(545, 175, 40, 41, "Menu"),
        Other(588, 175, 41, 41, "Ctrl"),
    });
// clang-format on

// The table's own checks, at compile time.

// Every printable ASCII character is typed by exactly one key, and nothing else is typed.
constexpr bool EveryCharacterHasOneKey() {
  for (int c = 0x20; c <= 0x7E; ++c) {
    int keys = 0;
    for (const KeyCap& key : kLayout) {
      keys += key.plain.ch == c;
      keys += key.shifted.ch == c;
    }
    if (keys != 1) return false;
  }
  for (const KeyCap& key : kLayout) {
    for (const KeyChar& kc : {key.plain, key.shifted}) {
      if (kc.ch != '\0' && (!key.Types() || !IsPrintableAscii(kc.ch))) return false;
    }
  }
  return true;
}
static_assert(EveryCharacterHasOneKey());

// Unshifted characters need no Shift key, shifted ones one of the two.
constexpr bool ShiftSidesAreWellFormed() {
  for (const KeyCap& key : kLayout) {
    if (key.plain.shift != kNoShift) return false;
    if ((key.shifted.ch == '\0') != (key.shifted.shift == kNoShift)) return false;
    if (key.shifted.shift != kNoShift && key.shifted.shift != kLeftShift &&
        key.shifted.shift != kRightShift) {
      return false;
    }
  }
  return true;
}
static_assert(ShiftSidesAreWellFormed());

// Every key that types has its own key index, an index of the cmdKey array (0 to 94); there
// is one Shift key of each side; other keys have no index.
constexpr bool IndexesAreUnique() {
  std::array<int, 95> typing{};
  std::array<int, 3> shifts{};
  for (const KeyCap& key : kLayout) {
    if (key.Types()) {
      if (key.index < 0 || key.index > 94 || ++typing[key.index] > 1) return false;
    } else if (key.kind == KeyKind::Shift) {
      if (key.index != kLeftShift && key.index != kRightShift) return false;
      ++shifts[key.index];
    } else if (key.index != -1) {
      return false;
    }
  }
  return shifts[kLeftShift] == 1 && shifts[kRightShift] == 1;
}
static_assert(IndexesAreUnique());

// Lookups built once from the table.

constexpr std::array<KeyStroke, 95> BuildStrokes() {
  std::array<KeyStroke, 95> strokes{};
  for (const KeyCap& key : kLayout) {
    if (key.plain.ch != '\0') strokes[key.plain.ch - 0x20] = {&key, key.plain.shift};
    if (key.shifted.ch != '\0') strokes[key.shifted.ch - 0x20] = {&key, key.shifted.shift};
  }
  return strokes;
}
constexpr std::array<KeyStroke, 95> kStrokes = BuildStrokes();

constexpr std::array<const KeyCap*, 95> BuildKeysByIndex() {
  std::array<const KeyCap*, 95> keys{};
  for (const KeyCap& key : kLayout) {
    if (key.Types()) keys[static_cast<std::size_t>(key.index)] = &key;
  }
  return keys;
}
constexpr std::array<const KeyCap*, 95> kKeysByIndex = BuildKeysByIndex();

}  // namespace

std::span<const KeyCap> KeyboardLayout() { return kLayout; }

const KeyCap* FindKey(int16_t index) {
  if (index < 0 || index >= static_cast<int16_t>(kKeysByIndex.size())) return nullptr;
  return kKeysByIndex[static_cast<std::size_t>(index)];
}

KeyStroke StrokeOf(char c) { return IsPrintableAscii(c) ? kStrokes[c - 0x20] : KeyStroke{}; }

}  // namespace orvanta
