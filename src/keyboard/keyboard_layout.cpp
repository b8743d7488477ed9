#include "keyboard/keyboard_layout.h"

#include <array>
#include <cstddef>
#include <vector>

#include "common/code_points.h"

namespace orvanta {
namespace {

constexpr int kW = 39;  // every character key
constexpr int kH = 38;

// The Shift key of a shifted character in the table below.
constexpr int16_t L = kLeftShift;   // a character of the right hand
constexpr int16_t R = kRightShift;  // a character of the left hand

// The fingers, as the table below names them: the left and the right hand's little (p), ring
// (r), middle (m) and index (i) fingers, the thumbs, and no finger.
constexpr Finger Lp = Finger::LeftLittle, Lr = Finger::LeftRing, Lm = Finger::LeftMiddle,
                 Li = Finger::LeftIndex, Ri = Finger::RightIndex, Rm = Finger::RightMiddle,
                 Rr = Finger::RightRing, Rp = Finger::RightLittle, Th = Finger::Thumb,
                 No = Finger::None;

// A character key: its finger, place, name, the character typed without and with Shift (and
// the Shift key that one needs), the legend and the kana.
constexpr KeyCap Key(Finger finger, int16_t index, int16_t place, int left, int top,
                     std::string_view name, KeyChar plain, KeyChar shifted,
                     std::string_view legendTop, std::string_view legendBottom,
                     std::string_view kana) {
  KeyCap key;
  key.kind = KeyKind::Character;
  key.area = {left, top, kW, kH};
  key.place = place;
  key.index = index;
  key.name = name;
  key.plain = plain;
  key.shifted = shifted;
  key.legendTop = legendTop;
  key.legendBottom = legendBottom;
  key.kana = kana;
  key.finger = finger;
  return key;
}

// A key that prints what it types: the unshifted character bottom left (it also names the
// key), the shifted one top left. shifted may be "" (the 0 key). shift is the Shift key of the
// other hand, which the shifted character and the shifted kana take.
constexpr KeyCap Sym(Finger finger, int16_t index, int16_t place, int left, int top,
                     std::string_view plain, std::string_view shifted, int16_t shift,
                     std::string_view kana, std::string_view kanaShifted = "") {
  KeyCap key = Key(finger, index, place, left, top, plain, {plain[0], kNoShift},
                   shifted.empty() ? KeyChar{} : KeyChar{shifted[0], shift}, shifted, plain, kana);
  key.kanaShifted = kanaShifted;
  key.kanaShift = kanaShifted.empty() ? kNoShift : shift;
  return key;
}

// A letter key: the small letter without Shift, the capital with it; only the capital is
// printed.
constexpr KeyCap Letter(Finger finger, int16_t index, int16_t place, int left, int top,
                        std::string_view small, std::string_view capital, int16_t shift,
                        std::string_view kana, std::string_view kanaShifted = "") {
  KeyCap key = Key(finger, index, place, left, top, capital, {small[0], kNoShift},
                   {capital[0], shift}, capital, "", kana);
  key.kanaShifted = kanaShifted;
  key.kanaShift = kanaShifted.empty() ? kNoShift : shift;
  return key;
}

// The key a finger rests on.
constexpr KeyCap Home(KeyCap key) {
  key.home = true;
  return key;
}

constexpr KeyCap SpaceBar(int16_t place, int left, int top, int width, int height) {
  KeyCap key;
  key.kind = KeyKind::Space;
  key.area = {left, top, width, height};
  key.place = place;
  key.index = 0;
  key.name = "Space";
  key.plain = {' ', kNoShift};
  key.finger = Th;
  return key;
}

constexpr KeyCap ShiftKey(Finger finger, int16_t side, int16_t place, int left, int top, int width,
                          int height) {
  KeyCap key;
  key.kind = KeyKind::Shift;
  key.area = {left, top, width, height};
  key.place = place;
  key.index = side;
  key.name = "Shift";
  key.finger = finger;
  return key;
}

// A key that types nothing; its name is printed on it.
constexpr KeyCap Other(Finger finger, int16_t place, int left, int top, int width, int height,
                       std::string_view name) {
  KeyCap key;
  key.area = {left, top, width, height};
  key.place = place;
  key.name = name;
  key.finger = finger;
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

// The places are the keys' Linux input event codes (KEY_1 is 2, KEY_RO 89, KEY_YEN 124). The
// fingers are the usual JIS touch-typing ones: each finger takes the keys of its column, the
// index fingers two columns each (4 5 R T F G V B and 6 7 Y U H J N M), the little fingers
// everything beyond their column to the keyboard's edge.
// clang-format off
constexpr auto kLayout = Rows(
    std::array{
        // Other(finger, place, left, top, width, height, name)
        Other(Lp, 41, 4, 4, 39, 38, "半角/全角"),
        // Sym(finger, index, place, left, top, unshifted, shifted, its Shift key, kana,
        //     shifted kana)
        Sym(Lp, 17,  2,  46, 4, "1",  "!",  R, "ぬ"),
        Sym(Lr, 18,  3,  87, 4, "2",  "\"", R, "ふ"),
        Sym(Lm, 19,  4, 130, 4, "3",  "#",  R, "あ", "ぁ"),
        Sym(Li, 20,  5, 172, 4, "4",  "$",  R, "う", "ぅ"),
        Sym(Li, 21,  6, 213, 4, "5",  "%",  R, "え", "ぇ"),
        Sym(Ri, 22,  7, 254, 4, "6",  "&",  L, "お", "ぉ"),
        Sym(Ri, 23,  8, 296, 4, "7",  "'",  L, "や", "ゃ"),
        Sym(Rm, 24,  9, 338, 4, "8",  "(",  L, "ゆ", "ゅ"),
        Sym(Rr, 25, 10, 381, 4, "9",  ")",  L, "よ", "ょ"),
        Sym(Rp, 16, 11, 422, 4, "0",  "",   L, "わ", "を"),
        Sym(Rp, 29, 12, 464, 4, "-",  "=",  L, "ほ"),
        Sym(Rp, 94, 13, 505, 4, "^",  "~",  L, "へ"),
        // The backslash key; as on JIS keycaps it shows the yen sign for the backslash.
        Key(Rp, 92, 124, 547, 4, "¥", {'\\', kNoShift}, {'|', L}, "|", "¥", "ー"),
        Other(Rp, 14, 589, 4, 40, 38, "Back space"),
    },
    std::array{
        Other(Lp, 15, 1, 47, 59, 38, "Tab"),
        // Letter(finger, index, place, left, top, small, capital, the capital's Shift key, kana,
        //        shifted kana)
        Letter(Lp, 49, 16,  63, 47, "q", "Q", R, "た"),
        Letter(Lr, 55, 17, 105, 47, "w", "W", R, "て"),
        Letter(Lm, 37, 18, 150, 47, "e", "E", R, "い", "ぃ"),
        Letter(Li, 50, 19, 192, 47, "r", "R", R, "す"),
        Letter(Li, 52, 20, 232, 47, "t", "T", R, "か"),
        Letter(Ri, 57, 21, 275, 47, "y", "Y", L, "ん"),
        Letter(Ri, 53, 22, 319, 47, "u", "U", L, "な"),
        Letter(Rm, 41, 23, 361, 47, "i", "I", L, "に"),
        Letter(Rr, 47, 24, 403, 47, "o", "O", L, "ら"),
        Letter(Rp, 48, 25, 445, 47, "p", "P", L, "せ"),
        Sym(Rp, 64, 26, 487, 47, "@", "`", L, "゛"),
        Sym(Rp, 91, 27, 531, 47, "[", "{", L, "゜", "「"),
        Other(Rp, 28, 573, 47, 56, 38, "Enter"),
        Other(Rp, 28, 586, 85, 43, 41, "Enter"),
    },
    std::array{
        Other(Lp, 58, 1, 88, 73, 38, "Caps Lock"),
        Home(Letter(Lp, 33, 30,  77, 90, "a", "A", R, "ち")),
        Home(Letter(Lr, 51, 31, 119, 88, "s", "S", R, "と")),
        Home(Letter(Lm, 36, 32, 161, 90, "d", "D", R, "し")),
        Home(Letter(Li, 38, 33, 203, 88, "f", "F", R, "は")),
        Letter(Li, 39, 34, 247, 88, "g", "G", R, "き"),
        Letter(Ri, 40, 35, 289, 88, "h", "H", L, "く"),
        Home(Letter(Ri, 42, 36, 331, 88, "j", "J", L, "ま")),
        Home(Letter(Rm, 43, 37, 373, 88, "k", "K", L, "の")),
        Home(Letter(Rr, 44, 38, 418, 88, "l", "L", L, "り")),
        Home(Sym(Rp, 27, 39, 459, 88, ";", "+", L, "れ")),
        Sym(Rp, 26, 40, 501, 88, ":", "*", L, "け"),
        Sym(Rp, 93, 43, 544, 88, "]", "}", L, "む", "」"),
    },
    std::array{
        ShiftKey(Lp, kLeftShift, 42, 1, 131, 90, 41),
        Letter(Lp, 58, 44,  94, 131, "z", "Z", R, "つ", "っ"),
        Letter(Lr, 56, 45, 136, 132, "x", "X", R, "さ"),
        Letter(Lm, 35, 46, 179, 132, "c", "C", R, "そ"),
        Letter(Li, 54, 47, 220, 130, "v", "V", R, "ひ"),
        Letter(Li, 34, 48, 263, 132, "b", "B", R, "こ"),
        Letter(Ri, 46, 49, 306, 132, "n", "N", L, "み"),
        Letter(Ri, 45, 50, 347, 131, "m", "M", L, "も"),
        Sym(Rm, 28, 51, 391, 131, ",", "<", L, "ね", "、"),
        Sym(Rr, 30, 52, 433, 131, ".", ">", L, "る", "。"),
        Sym(Rp, 31, 53, 477, 131, "/", "?", L, "め", "・"),
        // The ろ key types only the underscore here: the backslash is the yen key's. Its
        // backslash is printed full width, which Japanese fonts do not turn into a yen sign.
        Key(Rp, 63, 89, 519, 131, "ろ", {}, {'_', L}, "_", "＼", "ろ"),
        ShiftKey(Rp, kRightShift, 54, 562, 131, 67, 41),
    },
    std::array{
        // The Menu key is KEY_COMPOSE; 無変換, 変換 and カタカナ/ひらがな are KEY_MUHENKAN,
        // KEY_HENKAN and KEY_KATAKANAHIRAGANA.
        Other(Lp, 29, 1, 175, 54, 41, "Ctrl"),
        Other(No, 125, 58, 175, 40, 41, "Win"),
        Other(No, 56, 101, 175, 40, 41, "Alt"),
        Other(Th, 94, 144, 175, 86, 41, "無変換"),
        SpaceBar(57, 233, 175, 97, 41),
        Other(Th, 92, 333, 175, 70, 41, "変換"),
        Other(Th, 93, 406, 175, 50, 41, "カタカナ\nひらがな"),
        Other(No, 100, 459, 175, 40, 41, "Alt"),
        Other(No, 126, 502, 175, 40, 41, "Win"),
        Other(No, 127, 545, 175, 40, 41, "Menu"),
        Other(Rp, 97, 588, 175, 41, 41, "Ctrl"),
    });
// clang-format on

// The table's own checks, at compile time.

// Every printable ASCII character is typed by exactly one key, and nothing else is typed.
constexpr bool EveryCharacterHasOneKey() {
  for (int c = kFirstPrintableAscii; c <= kLastPrintableAscii; ++c) {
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

// Every key that types has its own key index, an index of the cmdKey array; there
// is one Shift key of each side; other keys have no index.
constexpr bool IndexesAreUnique() {
  std::array<int, kKeyIndexCount> typing{};
  std::array<int, 3> shifts{};
  for (const KeyCap& key : kLayout) {
    if (key.Types()) {
      if (key.index < 0 || key.index >= kKeyIndexCount || ++typing[key.index] > 1) return false;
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

// Every key has its own place, a Linux input event code below 256; the two parts of Enter are
// one key.
constexpr bool PlacesAreUnique() {
  for (std::size_t i = 0; i < kLayout.size(); ++i) {
    if (kLayout[i].place <= 0 || kLayout[i].place >= 256) return false;
    for (std::size_t j = i + 1; j < kLayout.size(); ++j) {
      if (kLayout[i].place == kLayout[j].place && kLayout[i].name != kLayout[j].name) return false;
    }
  }
  return true;
}
static_assert(PlacesAreUnique());

constexpr bool OfTheLeftHand(Finger finger) {
  return finger >= Finger::LeftLittle && finger <= Finger::LeftIndex;
}
constexpr bool OfTheRightHand(Finger finger) {
  return finger >= Finger::RightIndex && finger <= Finger::RightLittle;
}

// Every key that types has its finger, and a key's shifted character takes the Shift key of the
// other hand than the key's finger: the two columns of the table agree.
constexpr bool EveryTypingKeyHasItsFinger() {
  for (const KeyCap& key : kLayout) {
    if (key.Types() && key.finger == Finger::None) return false;
    if ((key.kind == KeyKind::Space) != (key.Types() && key.finger == Finger::Thumb)) return false;
    if (key.shifted.ch == '\0') continue;
    const bool left = OfTheLeftHand(key.finger), right = OfTheRightHand(key.finger);
    if (key.shifted.shift == kRightShift ? !left : !right) return false;
  }
  return true;
}
static_assert(EveryTypingKeyHasItsFinger());

// Along each row the fingers go from the left little finger to the right one, never back.
constexpr bool FingersGoLeftToRight() {
  int row = 0;
  Finger last = Finger::LeftLittle;
  for (const KeyCap& key : kLayout) {
    if (key.row != row) {
      row = key.row;
      last = Finger::LeftLittle;
    }
    if (key.finger == Finger::None || key.finger == Finger::Thumb) continue;
    if (key.finger < last) return false;
    last = key.finger;
  }
  return true;
}
static_assert(FingersGoLeftToRight());

// The home keys are A S D F and J K L ;, one for each finger but the thumbs, in the home row.
constexpr bool HomeKeysAreAsdfJklSemicolon() {
  constexpr std::string_view kHomeKeys[] = {"A", "S", "D", "F", "J", "K", "L", ";"};
  std::size_t found = 0;
  for (const KeyCap& key : kLayout) {
    if (!key.home) continue;
    if (found == std::size(kHomeKeys) || key.name != kHomeKeys[found] || key.row != 3 ||
        key.finger != static_cast<Finger>(static_cast<int>(Finger::LeftLittle) + found)) {
      return false;
    }
    ++found;
  }
  return found == std::size(kHomeKeys);
}
static_assert(HomeKeysAreAsdfJklSemicolon());

// Kana are one character of the block of kana and Japanese punctuation (U+3000 to U+30FF).
constexpr char32_t kKanaBlock = 0x3000;
constexpr std::size_t kKanaBlockSize = 0x100;

// The code point of a kana written as one character of that block; 0 for anything else.
constexpr char32_t KanaCodePoint(std::string_view kana) {
  if (kana.empty()) return 0;
  const DecodedChar c = DecodeUtf8(kana, 0);
  if (c.length != kana.size()) return 0;
  return c.cp >= kKanaBlock && c.cp < kKanaBlock + kKanaBlockSize ? c.cp : 0;
}

// The kana of the keys are kana of that block, typed by character keys only; a shifted kana
// takes the same Shift key as the key's shifted character (the 0 key has none).
constexpr bool KanaAreWellFormed() {
  for (const KeyCap& key : kLayout) {
    for (const std::string_view kana : {key.kana, key.kanaShifted}) {
      if (!kana.empty() && (key.kind != KeyKind::Character || KanaCodePoint(kana) == 0)) {
        return false;
      }
    }
    if (key.kanaShifted.empty() != (key.kanaShift == kNoShift)) return false;
    if (key.kanaShift != kNoShift && key.shifted.ch != '\0' && key.kanaShift != key.shifted.shift) {
      return false;
    }
  }
  return true;
}
static_assert(KanaAreWellFormed());

// Voiced and semi-voiced kana: typed as their unvoiced kana, then the key of the mark.
struct MarkedKana {
  std::string_view kana, unvoiced, mark;
};
constexpr std::string_view kVoicedMark = "゛";
constexpr std::string_view kSemiVoicedMark = "゜";
constexpr MarkedKana kMarkedKana[] = {
    {"が", "か", kVoicedMark},     {"ぎ", "き", kVoicedMark},     {"ぐ", "く", kVoicedMark},
    {"げ", "け", kVoicedMark},     {"ご", "こ", kVoicedMark},     {"ざ", "さ", kVoicedMark},
    {"じ", "し", kVoicedMark},     {"ず", "す", kVoicedMark},     {"ぜ", "せ", kVoicedMark},
    {"ぞ", "そ", kVoicedMark},     {"だ", "た", kVoicedMark},     {"ぢ", "ち", kVoicedMark},
    {"づ", "つ", kVoicedMark},     {"で", "て", kVoicedMark},     {"ど", "と", kVoicedMark},
    {"ば", "は", kVoicedMark},     {"び", "ひ", kVoicedMark},     {"ぶ", "ふ", kVoicedMark},
    {"べ", "へ", kVoicedMark},     {"ぼ", "ほ", kVoicedMark},     {"ゔ", "う", kVoicedMark},
    {"ぱ", "は", kSemiVoicedMark}, {"ぴ", "ひ", kSemiVoicedMark}, {"ぷ", "ふ", kSemiVoicedMark},
    {"ぺ", "へ", kSemiVoicedMark}, {"ぽ", "ほ", kSemiVoicedMark},
};

// In Unicode a voiced kana follows its unvoiced one, and the semi-voiced one the voiced (ゔ
// stands apart).
constexpr bool MarkedKanaFollowTheirUnvoiced() {
  for (const MarkedKana& m : kMarkedKana) {
    const char32_t kana = KanaCodePoint(m.kana), unvoiced = KanaCodePoint(m.unvoiced);
    if (kana == 0 || unvoiced == 0) return false;
    if (m.kana == "ゔ") continue;
    if (kana != unvoiced + (m.mark == kVoicedMark ? 1 : 2)) return false;
  }
  return true;
}
static_assert(MarkedKanaFollowTheirUnvoiced());

// Lookups built once from the table.

// By character, from the space on.
using StrokeTable = std::array<KeyStroke, kPrintableAsciiCount>;
constexpr StrokeTable BuildStrokes() {
  StrokeTable strokes{};
  for (const KeyCap& key : kLayout) {
    for (const KeyChar& kc : {key.plain, key.shifted}) {
      if (kc.ch != '\0') strokes[kc.ch - kFirstPrintableAscii] = {&key, kc.shift};
    }
  }
  return strokes;
}
constexpr StrokeTable kStrokes = BuildStrokes();

using IndexTable = std::array<const KeyCap*, kKeyIndexCount>;
constexpr IndexTable BuildKeysByIndex() {
  IndexTable keys{};
  for (const KeyCap& key : kLayout) {
    if (key.Types()) keys[static_cast<std::size_t>(key.index)] = &key;
  }
  return keys;
}
constexpr IndexTable kKeysByIndex = BuildKeysByIndex();

constexpr std::array<const KeyCap*, 256> BuildKeysByPlace() {
  std::array<const KeyCap*, 256> keys{};
  for (const KeyCap& key : kLayout) {
    if (keys[static_cast<std::size_t>(key.place)] == nullptr) {
      keys[static_cast<std::size_t>(key.place)] = &key;
    }
  }
  return keys;
}
constexpr std::array<const KeyCap*, 256> kKeysByPlace = BuildKeysByPlace();

// The kana map, by code point from the start of the kana block. Building it checks that every
// kana has one way to type it: no kana is on two keys, no marked kana is on a key, the unvoiced
// kana and the marks are.
struct KanaMap {
  std::array<KanaStrokes, kKanaBlockSize> strokes{};
  bool ok = true;
};

constexpr KanaMap BuildKanaMap() {
  KanaMap map;
  const auto add = [&](std::string_view kana, KanaStrokes strokes) {
    KanaStrokes& slot = map.strokes[KanaCodePoint(kana) - kKanaBlock];
    if (slot.count != 0) map.ok = false;
    slot = strokes;
  };
  for (const KeyCap& key : kLayout) {
    if (!key.kana.empty()) add(key.kana, {{KeyStroke{&key, kNoShift}}, 1});
    if (!key.kanaShifted.empty()) add(key.kanaShifted, {{KeyStroke{&key, key.kanaShift}}, 1});
  }
  for (const MarkedKana& m : kMarkedKana) {
    const KanaStrokes unvoiced = map.strokes[KanaCodePoint(m.unvoiced) - kKanaBlock];
    const KanaStrokes mark = map.strokes[KanaCodePoint(m.mark) - kKanaBlock];
    if (unvoiced.count != 1 || mark.count != 1) map.ok = false;
    add(m.kana, {{unvoiced.strokes[0], mark.strokes[0]}, 2});
  }
  return map;
}
constexpr KanaMap kKanaMap = BuildKanaMap();
static_assert(kKanaMap.ok, "a kana is typed in two ways, or a marked kana's keys are missing");

}  // namespace

std::span<const KeyCap> KeyboardLayout() { return kLayout; }

std::string_view FingerName(Finger finger) {
  switch (finger) {
    case Finger::LeftLittle:
      return "左手小指";
    case Finger::LeftRing:
      return "左手薬指";
    case Finger::LeftMiddle:
      return "左手中指";
    case Finger::LeftIndex:
      return "左手人差し指";
    case Finger::RightIndex:
      return "右手人差し指";
    case Finger::RightMiddle:
      return "右手中指";
    case Finger::RightRing:
      return "右手薬指";
    case Finger::RightLittle:
      return "右手小指";
    case Finger::Thumb:
      return "親指";
    case Finger::None:
      break;
  }
  return {};
}

std::span<const std::reference_wrapper<const KeyCap>> TypingKeys() {
  static const std::vector<std::reference_wrapper<const KeyCap>> keys = [] {
    std::vector<std::reference_wrapper<const KeyCap>> typing;
    for (const KeyCap& key : kLayout) {
      if (key.Types()) typing.emplace_back(key);
    }
    return typing;
  }();
  return keys;
}

const KeyCap* FindKey(int16_t index) {
  if (index < 0 || index >= static_cast<int16_t>(kKeysByIndex.size())) return nullptr;
  return kKeysByIndex[static_cast<std::size_t>(index)];
}

KeyStroke StrokeOf(char c) {
  return IsPrintableAscii(c) ? kStrokes[c - kFirstPrintableAscii] : KeyStroke{};
}

const KeyCap* KeyAtPlace(int place) {
  if (place < 0 || place >= static_cast<int>(kKeysByPlace.size())) return nullptr;
  return kKeysByPlace[static_cast<std::size_t>(place)];
}

KanaStrokes StrokesOfKana(char32_t kana) {
  if (kana < kKanaBlock || kana >= kKanaBlock + kKanaBlockSize) return {};
  return kKanaMap.strokes[kana - kKanaBlock];
}

}  // namespace orvanta
