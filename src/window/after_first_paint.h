// Work that can wait until the player sees the window.
#pragma once

#include <functional>

class QWidget;

namespace orvanta {

// Runs work once, from the event loop, right after window has been painted for the first
// time.
void AfterFirstPaint(QWidget* window, std::function<void()> work);

// Hands the memory that building the window used and freed back to the system: the heap keeps
// freed blocks for reuse, and start-up frees much that the game never needs again.
void ReleaseStartUpMemory();

}  // namespace orvanta
