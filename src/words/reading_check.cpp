#include "words/reading_check.h"

#include <cstdio>

#include "common/code_points.h"

namespace orvanta {
namespace {

// 「ａ」(U+FF41) for a character that shows, its code alone for a control character, and
// (0x81) for a byte that starts no character.
std::string Describe(std::string_view text, size_t at) {
  const DecodedChar c = DecodeUtf8(text, at);
  char code[16];
  if (c.length == 0) {
    std::snprintf(code, sizeof code, "(0x%02X)", static_cast<unsigned>(text[at] & 0xFF));
    return code;
  }
  std::snprintf(code, sizeof code, "(U+%04X)", static_cast<unsigned>(c.cp));
  const bool control = c.cp < 0x20 || (c.cp >= 0x7F && c.cp < 0xA0);
  return control ? std::string(code) : "「" + std::string(text.substr(at, c.length)) + "」" + code;
}

}  // namespace

std::string ReadingFault(std::string_view yomi) {
  if (yomi.empty()) return "読みが空です";
  for (size_t at = 0; at < yomi.size(); ++at) {
    if (IsPrintableAscii(yomi[at])) continue;
    // The characters before it are one byte each.
    return "読みの " + std::to_string(at + 1) + " 文字目にキーで打てない文字 " +
           Describe(yomi, at) + " があります";
  }
  // Every character is one byte now.
  if (yomi.size() > static_cast<size_t>(kMaxReadingChars)) {
    return "読みが長すぎます (" + std::to_string(yomi.size()) + " 文字、上限 " +
           std::to_string(kMaxReadingChars) + " 文字)";
  }
  return {};
}

}  // namespace orvanta
