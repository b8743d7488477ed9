// Test support: a copy of the program run in a portable program folder, without any display,
// with what it printed and how it ended.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "common/testing/temp_dir.h"

namespace orvanta::testing {

struct Outcome {
  int status;  // the exit status, -1 when it did not exit
  std::string out, err;
};

// Runs ./Orvanta with `args` (shell words) in `dir`, which holds a copy of the program.
inline Outcome RunProgram(const TempDir& dir, const std::string& args) {
  const std::string command = "cd '" + dir.path() +
                              "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "
                              "./Orvanta " +
                              args + " >out.txt 2>err.txt";
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadBytes(dir.File("out.txt")),
          ReadBytes(dir.File("err.txt"))};
}

}  // namespace orvanta::testing
