// The command line of the sound player: scanning it into arguments and reading the play time.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sonello {

// The process arguments without the program's own name, as one text: argv[1] onwards joined
// by single spaces.
std::string CommandLineText(int argc, const char* const* argv);

// Splits the command-line text into arguments. Element 0 is always empty; the arguments follow
// from element 1 in command-line order. Only spaces and tabs separate arguments, and a run of
// them counts as one; quote characters are copied like any other character. Scanning stops at
// the start of argument MaxArgs + 1, so the list holds at most MaxArgs arguments.
std::vector<std::string> GetCommandLine(std::string_view commandLineText, int MaxArgs = 10);

// The longest play time the player accepts, in milliseconds.
inline constexpr int kMaxPlayTimeMs = 65535;

// The play time argument: a decimal whole number of milliseconds from 1 to kMaxPlayTimeMs,
// digits only. Anything else gives no value.
std::optional<int> ParsePlayTime(std::string_view text);

// Why the argument list (as from GetCommandLine) cannot be played, as one line naming the
// argument at fault; empty when argument 1 is there and argument 2 is a play time. When the
// play time comes later than argument 2, the sound file name held a blank and fell apart: the
// line names argument 1 and the pieces it was read as, not the play time.
std::string ArgumentsError(const std::vector<std::string>& args);

}  // namespace sonello
