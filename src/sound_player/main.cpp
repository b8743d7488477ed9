// Sonello: plays one sound file for a given time and ends. Command line: the sound file, then
// the play time in milliseconds; further arguments are ignored.
#include <cstdio>
#include <string>

#include "command_line.h"
#include "sound_output.h"

namespace {

constexpr int kBadArguments = 2;

}  // namespace

int main(int argc, char** argv) {
  const auto args = sonello::GetCommandLine(sonello::CommandLineText(argc, argv));
  if (const std::string error = sonello::ArgumentsError(args); !error.empty()) {
    std::fprintf(stderr, "Sonello: %s\n", error.c_str());
    return kBadArguments;
  }
  const int playTime = *sonello::ParsePlayTime(args[2]);
  sonello::PlayForTime(args[1], playTime);
  return 0;
}
