#include "training/text_order_chooser.h"

#include <functional>
#include <string_view>

namespace orvanta {
namespace {

size_t Digest(std::span<const WordPair> words) {
  size_t digest = std::hash<size_t>()(words.size());
  for (const WordPair& w : words) {
    digest = digest * 1'000'003 ^ std::hash<std::string_view>()(w.Word);
  }
  return digest;
}

}  // namespace

int32_t TextOrderChooser::Next(std::span<const WordPair> words, int32_t previous) {
  const int32_t count = static_cast<int32_t>(words.size());
  if (previous < 0) {
    // The first word of a game: where the last game on these words ended, else the top.
    const size_t digest = Digest(words);
    if (m_Place.words != digest || m_Place.index < 0 || m_Place.index >= count) {
      m_Place = {digest, 0};
    }
    return m_Place.index;
  }
  m_Place.index = (previous + 1) % count;
  return m_Place.index;
}

}  // namespace orvanta
