#include "keyboard/key_names.h"

namespace orvanta {

std::string KeyCapName(const KeyCap& key, bool kanaInput) {
  std::string name(key.kind == KeyKind::Space ? std::string_view("スペース") : key.name);
  if (!kanaInput || key.kana.empty() || key.kana == key.name) return name;
  return std::string(key.kana) + " (" + name + ")";
}

}  // namespace orvanta
