// When keys arrive: a monotonic clock in milliseconds, which only moves forward. The game times
// each accepted key by it; tests use a clock moved on by hand.
#pragma once

#include <chrono>
#include <cstdint>

namespace orvanta {

class KeyClock {
 public:
  virtual ~KeyClock() = default;
  virtual int64_t NowMs() const = 0;
};

// The system's steady clock.
class SteadyKeyClock final : public KeyClock {
 public:
  int64_t NowMs() const override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
};

}  // namespace orvanta
