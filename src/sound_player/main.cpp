// Sonello: plays one sound file for a given time and ends. Command line: the sound file, then
// the play time in milliseconds; further arguments are ignored.
#include <cstdio>

#include "command_line.h"
#include "sound_output.h"

namespace {

constexpr int kBadArguments = 2;

}  // namespace

int main(int argc, char** argv) {
  const auto args = sonello::GetCommandLine(sonello::CommandLineText(argc, argv));
  if (args.size() < 3) {
    std::fputs("Sonello: usage: Sonello SOUNDFILE MILLISECONDS\n", stderr);
    return kBadArguments;
  }
  const auto playTime = sonello::ParsePlayTime(args[2]);
  if (!playTime) {
    std::fprintf(stderr,
                 "Sonello: the play time must be a whole number of milliseconds from 1 to %d\n",
                 sonello::kMaxPlayTimeMs);
    return kBadArguments;
  }
  sonello::PlayForTime(args[1], *playTime);
  return 0;
}
