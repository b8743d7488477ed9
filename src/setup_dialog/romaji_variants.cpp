#include "setup_dialog/romaji_variants.h"

#include <cstdint>

#include "common/modCommon.h"
#include "common/utf8.h"

namespace orvanta {
namespace {

// Alternatives texts hold a handful of fields; the cycling looks at no more than this.
constexpr int kMaxFields = 99;

constexpr bool TableIsInIndexOrder() {
  for (int i = 0; i < kVariantCount; ++i) {
    if (kVariantTable[i].index != i) return false;
  }
  return true;
}
static_assert(TableIsInIndexOrder());

// A small hash of two adjacent bytes, 0 to 63.
unsigned PairBit(char a, char b) {
  return (static_cast<unsigned char>(a) * 31u + static_cast<unsigned char>(b)) & 63u;
}

// The set of adjacent byte pairs of text, hashed into 64 bits: a text of two or more bytes can
// only occur in text when the bit of its first two bytes is set.
uint64_t PairMask(std::string_view text) {
  uint64_t mask = 0;
  for (size_t i = 1; i < text.size(); ++i) mask |= uint64_t{1} << PairBit(text[i - 1], text[i]);
  return mask;
}

}  // namespace

std::vector<std::string> Alternatives(std::string_view alternatives) {
  std::vector<std::string> result;
  for (int k = 1; k <= kMaxFields; ++k) {
    std::string field = CsvField(k, alternatives);
    if (field.empty()) break;
    result.push_back(std::move(field));
  }
  return result;
}

std::string NextVariant(std::string_view caption, std::string_view alternatives) {
  int found = 0;
  for (int k = 1; k <= kMaxFields; ++k) {
    const std::string field = CsvField(k, alternatives);
    if (field.empty()) break;
    if (field == caption) {
      found = k;
      break;
    }
  }
  std::string next = CsvField(found + 1, alternatives);
  return next.empty() ? CsvField(1, alternatives) : next;
}

std::string UsableVariant(int index, std::string_view stored) {
  const VariantEntry& entry = kVariantTable.at(static_cast<size_t>(index));
  for (const std::string& alternative : Alternatives(entry.alternatives)) {
    if (alternative == stored) return alternative;
  }
  return std::string(entry.initial);
}

std::vector<std::string> UsableVariants(const std::vector<std::string>& stored) {
  std::vector<std::string> usable;
  usable.reserve(kVariantCount);
  for (int i = 0; i < kVariantCount; ++i) {
    const size_t at = static_cast<size_t>(i);
    usable.push_back(UsableVariant(i, at < stored.size() ? stored[at] : std::string_view()));
  }
  return usable;
}

bool ReplaceVariantInPlace(std::string& s, std::string_view from, std::string_view to) {
  if (from.empty() || from == to) return false;
  const std::string_view fromFirst = FirstChars(from, 1);
  const std::string_view toFirst = FirstChars(to, 1);
  const bool isHu = from == "hu";
  bool changed = false;
  size_t p = 0;
  while (true) {
    const size_t b = s.find(from, p);
    if (b == std::string::npos) return changed;
    if (isHu && b > 0 && (s[b - 1] == 'c' || s[b - 1] == 's')) {
      p = b + from.size();  // the tail of "chu" or "shu"
      continue;
    }
    // The character before the occurrence, compared as a whole with the first one of `from`:
    // when the bytes before b equal a complete character, they are that character.
    const size_t n = fromFirst.size();
    if (b >= n && std::string_view(s).substr(b - n, n) == fromFirst) {
      // Doubled consonant: the doubled letter becomes the first letter of the new variant.
      std::string inserted(toFirst);
      inserted += to;
      s.replace(b - n, n + from.size(), inserted);
      p = b - n + inserted.size();
    } else {
      s.replace(b, from.size(), to);
      p = b + to.size();
    }
    changed = true;
  }
}

std::string ReplaceVariant(std::string_view reading, std::string_view from, std::string_view to) {
  std::string s(reading);
  ReplaceVariantInPlace(s, from, to);
  return s;
}

std::vector<VariantReplacement> ReplacementsFor(const std::vector<std::string>& chosen) {
  const std::vector<std::string> usable = UsableVariants(chosen);
  std::vector<VariantReplacement> replacements;
  for (int i = 0; i < kVariantCount; ++i) {
    const std::string& to = usable[static_cast<size_t>(i)];
    for (std::string& from : Alternatives(kVariantTable[static_cast<size_t>(i)].alternatives)) {
      if (from != to) replacements.push_back({std::move(from), to});
    }
  }
  return replacements;
}

void ApplyReplacements(std::string& reading, const std::vector<VariantReplacement>& replacements) {
  // Most readings hold few of the variants; the pair mask skips most searches.
  uint64_t mask = PairMask(reading);
  for (const VariantReplacement& r : replacements) {
    if (r.from.size() >= 2 && !(mask >> PairBit(r.from[0], r.from[1]) & 1u)) continue;
    if (ReplaceVariantInPlace(reading, r.from, r.to)) mask = PairMask(reading);
  }
}

}  // namespace orvanta
