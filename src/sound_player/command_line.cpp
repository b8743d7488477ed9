/*
 * Joins the process arguments into one text, splits it again at blanks and explains why the result
 * cannot be played. Joining loses the original argument boundaries, so a file name containing a
 * space comes apart even if the shell passed it whole.
 */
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
  // The empty first element makes indices equal argument numbers, hence the minus 1 when counting.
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
    // Checked after each digit, so value never passes 655359 and cannot overflow, however long the
    // text.
    if (value > kMaxPlayTimeMs) return std::nullopt;
  }
  if (value < 1) return std::nullopt;
  return value;
}

std::string ArgumentsError(const std::vector<std::string>& args) {
  if (args.size() < 3) return "usage: Sonello SOUNDFILE MILLISECONDS";
  if (ParsePlayTime(args[2])) return {};
  // For "my song.wav 700" the play time is found at 3, so the pieces listed are "my" and
  // "song.wav".
  for (std::size_t later = 3; later < args.size(); ++later) {
    if (!ParsePlayTime(args[later])) continue;
    std::string pieces = "\"" + args[1] + "\"";
    for (std::size_t i = 2; i < later; ++i) pieces += " and \"" + args[i] + "\"";
    return "the sound file name (argument 1) cannot contain spaces or tabs: it was read as " +
           pieces;
  }
  return "the play time (argument 2) is \"" + args[2] +
         "\"; it must be a whole number of milliseconds from 1 to " +
         std::to_string(kMaxPlayTimeMs);
}

}  // namespace sonello
