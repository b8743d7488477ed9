// The one error of importing a text: what() says what went wrong, in words for the player.
#pragma once

#include <stdexcept>

namespace orvanta {

class TextImportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace orvanta
