#include "command_line.h"

namespace sonello {

std::string CommandLineText(int argc, const char* const* argv) {
  std::string text;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) text += ' ';
    text += argv[i];
  }
  return text;
}

std::vector<std::string> GetCommandLine(std::string_view commandLineText, int MaxArgs) {
  std::vector<std::string> args(1);
  bool insideArg = false;
  for (const char c : commandLineText) {
    if (c == ' ' || c == '\t') {
      insideArg = false;
      continue;
    }
    if (!insideArg) {
      if (static_cast<int>(args.size()) - 1 >= MaxArgs) break;
      args.emplace_back();
      insideArg = true;
    }
    args.back() += c;
  }
  return args;
}

std::optional<int> ParsePlayTime(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > kMaxPlayTimeMs) return std::nullopt;
  }
  if (value < 1) return std::nullopt;
  return value;
}

}  // namespace sonello
