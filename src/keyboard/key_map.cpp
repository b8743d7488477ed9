#include "keyboard/key_map.h"

#include <string_view>

namespace orvanta {
namespace {

// The code of a one-character printable ASCII text, or -1.
int AsciiCode(std::string_view ch) {
  if (ch.size() != 1) return -1;
  const int c = static_cast<unsigned char>(ch[0]);
  return c >= 0x20 && c <= 0x7E ? c : -1;
}

}  // namespace

int16_t KeyIndex(std::string_view ch) {
  int code = AsciiCode(ch);
  if (code < 0) return -1;
  if (code >= 'a' && code <= 'z') code -= 'a' - 'A';
  const int c = code - 32;
  if (c >= 1 && c <= 15) return static_cast<int16_t>(c + 16);  // "!" to "/"
  if (c == 32 || (c >= 59 && c <= 62)) return static_cast<int16_t>(c + 32);  // "@", "[" to "^"
  return static_cast<int16_t>(c);
}

int16_t ShiftSide(std::string_view ch) {
  const int c = AsciiCode(ch);
  if (c < 0) return 0;
  if (c >= '!' && c <= '%') return 2;
  if ((c >= '&' && c <= '+') || (c >= '<' && c <= '?') || (c >= '_' && c <= '`') ||
      (c >= '{' && c <= '~')) {
    return 1;
  }
  if (c >= 'A' && c <= 'Z') {
    return std::string_view("ASDFGZXCVBQWERT").find(static_cast<char>(c)) !=
                   std::string_view::npos
               ? 2
               : 1;
  }
  return 0;
}

}  // namespace orvanta
