#include "words/reading_check.h"

#include <cstdio>

#include "common/utf8.h"

namespace orvanta {
namespace {

// The bytes of the character that starts at text[at]: a whole UTF-8 character where one starts
// there, otherwise the one byte.
std::string_view CharacterAt(std::string_view text, size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  const std::string_view ch = text.substr(at, length);
  return IsValidUtf8(ch) ? ch : text.substr(at, 1);
}

// 「ａ」(U+FF41) for a character that shows, its code alone for a control character, and
// (0x81) for a byte that starts no character.
std::string Describe(std::string_view ch) {
  const auto lead = static_cast<unsigned char>(ch[0]);
  char code[16];
  if (ch.size() == 1 && lead >= 0x80) {
    std::snprintf(code, sizeof code, "(0x%02X)", static_cast<unsigned>(lead));
    return code;
  }
  static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t cp = lead & kLeadBits[ch.size()];
  for (const char c : ch.substr(1)) cp = (cp << 6) | (static_cast<unsigned char>(c) & 0x3F);
  std::snprintf(code, sizeof code, "(U+%04X)", static_cast<unsigned>(cp));
  const bool control = cp < 0x20 || (cp >= 0x7F && cp < 0xA0);
  return control ? std::string(code) : "「" + std::string(ch) + "」" + code;
}

}  // namespace

std::string ReadingFault(std::string_view yomi) {
  if (yomi.empty()) return "読みが空です";
  for (size_t at = 0; at < yomi.size(); ++at) {
    if (IsPrintableAscii(yomi[at])) continue;
    // The characters before it are one byte each.
    return "読みの " + std::to_string(at + 1) + " 文字目にキーで打てない文字 " +
           Describe(CharacterAt(yomi, at)) + " があります";
  }
  // Every character is one byte now.
  if (yomi.size() > static_cast<size_t>(kMaxReadingChars)) {
    return "読みが長すぎます (" + std::to_string(yomi.size()) + " 文字、上限 " +
           std::to_string(kMaxReadingChars) + " 文字)";
  }
  return {};
}

}  // namespace orvanta
