#include "keyboard/key_words.h"

#include "keyboard/keyboard_layout.h"

namespace orvanta {

std::string NextKeyWords(std::string_view ch) {
  std::string words = "次のキー: ";
  const KeyStroke stroke = ch.size() == 1 ? StrokeOf(ch[0]) : KeyStroke{};
  if (stroke.key == nullptr) return words + "なし";
  if (stroke.key->kind == KeyKind::Space) {
    words += "スペース";
  } else {
    words += stroke.key->name;
  }
  if (stroke.shift == kLeftShift) words += "、左シフト";
  if (stroke.shift == kRightShift) words += "、右シフト";
  return words;
}

}  // namespace orvanta
