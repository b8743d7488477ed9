// The sound players the game starts: each one a program of its own that plays a sound and
// ends by itself.
#pragma once

#include <string>
#include <vector>

namespace orvanta {

class SoundPlayers {
 public:
  virtual ~SoundPlayers() = default;

  // Starts a program without a shell and without waiting; a failure to start is ignored.
  virtual void Start(const std::string& program, const std::vector<std::string>& args,
                     const std::string& workingDir) = 0;
  // How many of the programs started are still running.
  virtual int Running() const = 0;
};

}  // namespace orvanta
