// The countdown's clock: a timer that, while it runs, makes the game tick once per interval.
#pragma once

#include <cstdint>

namespace orvanta {

class GameTimer {
 public:
  virtual ~GameTimer() = default;

  virtual void Start(int32_t intervalMs) = 0;  // Timer1 on
  virtual void Stop() = 0;                     // Timer1 off
};

}  // namespace orvanta
