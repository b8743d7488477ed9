#include "romaji/romaji_variants.h"

#include "common/utf8.h"

namespace orvanta {
namespace {

std::array<VariantEntry, kVariantCount> BuildVariantTable() {
  std::array<VariantEntry, kVariantCount> table;
  for (const KanaEntry& e : KanaTable()) {
    if (e.slot < 0) continue;
    table[static_cast<size_t>(e.slot)] = {e.slot, e.kana, e.Preferred(), e.Choices()};
  }
  return table;
}

// Writes `s` with `r` applied into `out`, in one pass: the text before each occurrence is
// copied, and a doubled letter already copied is taken back. False when nothing changes;
// `out` then holds nothing of use.
bool ReplaceInto(std::string_view s, const VariantReplacement& r, std::string& out) {
  const std::string_view from = r.from, to = r.to;
  if (from.empty() || from == to) return false;
  size_t b = s.find(from);
  if (b == std::string_view::npos) return false;
  const std::string_view fromFirst = FirstChars(from, 1);
  const std::string_view toFirst = FirstChars(to, 1);
  out.clear();
  out.reserve(s.size() + s.size() / 2);
  bool changed = false;
  size_t p = 0;
  for (; b != std::string_view::npos; b = s.find(from, p)) {
    out.append(s.substr(p, b - p));
    p = b + from.size();
    bool spare = false;
    for (const std::string& before : r.spared) spare = spare || out.ends_with(before);
    if (spare) {
      out.append(from);
    } else if (out.ends_with(fromFirst)) {
      // Doubled consonant: the doubled letter becomes the first letter of the new variant.
      out.resize(out.size() - fromFirst.size());
      out.append(toFirst);
      out.append(to);
      changed = true;
    } else {
      out.append(to);
      changed = true;
    }
  }
  out.append(s.substr(p));
  return changed;
}

}  // namespace

const std::array<VariantEntry, kVariantCount>& VariantTable() {
  static const std::array<VariantEntry, kVariantCount> table = BuildVariantTable();
  return table;
}

std::string NextVariant(std::string_view caption, std::span<const std::string_view> choices) {
  if (choices.empty()) return {};
  size_t next = 0;  // the first one when caption is none of them
  for (size_t k = 0; k < choices.size(); ++k) {
    if (choices[k] == caption) {
      next = k + 1 < choices.size() ? k + 1 : 0;
      break;
    }
  }
  return std::string(choices[next]);
}

std::string UsableVariant(int index, std::string_view stored) {
  const VariantEntry& entry = VariantTable().at(static_cast<size_t>(index));
  for (std::string_view choice : entry.choices) {
    if (choice == stored) return std::string(choice);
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

VariantReplacement MakeReplacement(std::string_view from, std::string_view to) {
  VariantReplacement r{std::string(from), std::string(to), {}};
  if (from.empty()) return r;
  for (const KanaEntry& e : KanaTable()) {
    for (std::string_view spelling : e.Spellings()) {
      if (spelling.size() <= from.size() || !spelling.ends_with(from)) continue;
      // `from` ends a spelling of this kana; replacing it there breaks the kana unless the
      // result is again one of its spellings ("xtu" to "xtsu" stays っ).
      const std::string_view before = spelling.substr(0, spelling.size() - from.size());
      if (FindSpelling(std::string(before) + std::string(to)) != &e) {
        r.spared.emplace_back(before);
      }
    }
  }
  return r;
}

std::string ReplaceVariant(std::string_view reading, std::string_view from, std::string_view to) {
  return ReplaceVariant(reading, MakeReplacement(from, to));
}

std::string ReplaceVariant(std::string_view reading, const VariantReplacement& replacement) {
  std::string out;
  if (!ReplaceInto(reading, replacement, out)) return std::string(reading);
  return out;
}

std::vector<VariantReplacement> ReplacementsFor(const std::vector<std::string>& chosen) {
  const std::vector<std::string> usable = UsableVariants(chosen);
  std::vector<VariantReplacement> replacements;
  for (const VariantEntry& entry : VariantTable()) {
    const std::string& to = usable[static_cast<size_t>(entry.index)];
    for (std::string_view from : entry.choices) {
      if (from != to) replacements.push_back(MakeReplacement(from, to));
    }
  }
  return replacements;
}

void ApplyReplacements(std::string& reading, const std::vector<VariantReplacement>& replacements) {
  std::string out;
  for (const VariantReplacement& r : replacements) {
    if (ReplaceInto(reading, r, out)) reading.swap(out);
  }
}

}  // namespace orvanta
