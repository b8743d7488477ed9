/*
 * Builds the Japanese prompt for the next key: two short overloads pick the stroke and the
 * wording, and the third assembles the text from the stroke's key.
 */
#include "keyboard/key_words.h"

#include "keyboard/key_names.h"

namespace orvanta {

std::string NextKeyWords(std::string_view ch) {
  // Only a single byte is looked up, so あ, three bytes in UTF-8, gets the empty stroke and ends as
  // なし.
  return NextKeyWords(ch.size() == 1 ? StrokeOf(ch[0]) : KeyStroke{}, KeyWording{});
}

std::string NextKeyWords(const KeyStroke& stroke) {
  return NextKeyWords(stroke, KeyWording{.kana = true});
}

// "次のキー: " and the key's KeyName, after the kana the stroke types when there is one, with
// its finger; then the Shift key.
std::string NextKeyWords(const KeyStroke& stroke, KeyWording wording) {
  std::string words = "次のキー: ";
  if (stroke.key == nullptr) return words + "なし";
  // Empty also when the key has no kana for this Shift state; the name then stands without
  // brackets.
  const std::string_view kana = !wording.kana              ? std::string_view()
                                : stroke.shift == kNoShift ? stroke.key->kana
                                                           : stroke.key->kanaShifted;
  const std::string_view name = KeyName(*stroke.key);
  const std::string_view finger = wording.finger ? FingerName(stroke.key->finger) : "";
  if (kana.empty()) {
    words += name;
    if (!finger.empty()) words.append(" (").append(finger).append(")");
  } else {
    // The bracket stays open so that the finger, if any, shares it with the name.
    words.append(kana).append(" (").append(name);
    if (!finger.empty()) words.append("、").append(finger);
    words += ")";
  }
  if (stroke.shift == kLeftShift) words += "、左シフト";
  if (stroke.shift == kRightShift) words += "、右シフト";
  return words;
}

}  // namespace orvanta
