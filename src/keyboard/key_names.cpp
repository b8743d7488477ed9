/*
 * Derives key labels from the table's name, kind and kana.
 */
#include "keyboard/key_names.h"

namespace orvanta {

std::string_view KeyName(const KeyCap& key) {
  return key.kind == KeyKind::Space ? std::string_view("スペース") : key.name;
}

std::string KeyCapName(const KeyCap& key, bool kanaInput) {
  std::string name(KeyName(key));
  // A key with empty kana stops here, avoiding a label like " (A)".
  if (!kanaInput || key.kana.empty() || key.kana == key.name) return name;
  return std::string(key.kana) + " (" + name + ")";
}

}  // namespace orvanta
