// What the records and the course call a key of the keyboard table.
#pragma once

#include <string>
#include <string_view>

#include "keyboard/keyboard_layout.h"

namespace orvanta {

// A key's name as the table gives it ("A", "-", "¥"), or "スペース" for the space bar.
std::string_view KeyName(const KeyCap& key);

// Its legend as the table names it ("A", "-", "¥"), or "スペース" for the space bar. In kana
// input, as the player types it: the kana on it and then its legend, "う (4)", unless the key
// is named by that kana (ろ).
std::string KeyCapName(const KeyCap& key, bool kanaInput = false);

}  // namespace orvanta
