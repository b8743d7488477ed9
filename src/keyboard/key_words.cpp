#include "keyboard/key_words.h"

namespace orvanta {

namespace {

// "次のキー: " and the name of the key as the keyboard table calls it ("スペース" for the space
// bar), after the kana the stroke types when there is one; then the Shift key.
std::string Words(const KeyStroke& stroke, std::string_view kana) {
  std::string words = "次のキー: ";
  if (stroke.key == nullptr) return words + "なし";
  const std::string_view name =
      stroke.key->kind == KeyKind::Space ? std::string_view("スペース") : stroke.key->name;
  if (kana.empty()) {
    words += name;
  } else {
    words += kana;
    words += " (";
    words += name;
    words += ")";
  }
  if (stroke.shift == kLeftShift) words += "、左シフト";
  if (stroke.shift == kRightShift) words += "、右シフト";
  return words;
}

}  // namespace

std::string NextKeyWords(std::string_view ch) {
  return Words(ch.size() == 1 ? StrokeOf(ch[0]) : KeyStroke{}, {});
}

std::string NextKeyWords(const KeyStroke& stroke) {
  if (stroke.key == nullptr) return Words(stroke, {});
  return Words(stroke, stroke.shift == kNoShift ? stroke.key->kana : stroke.key->kanaShifted);
}

}  // namespace orvanta
