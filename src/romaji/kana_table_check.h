// The rules a kana table keeps. The shipped table is checked at compile time; the tests feed
// broken tables to show that each rule catches its fault.
#pragma once

#include <span>
#include <string_view>

#include "romaji/kana_table.h"

namespace orvanta {

struct TableProblem {
  std::string_view what;  // empty when the table keeps every rule
  std::string_view kana;  // the entry at fault, where there is one
  constexpr bool ok() const { return what.empty(); }
};

namespace table_check {

constexpr bool IsSpellingChar(char c) { return (c >= 'a' && c <= 'z') || c == '-' || c == '\''; }

constexpr TableProblem CheckEntry(const KanaEntry& e, int variantCount) {
  if (e.kana.empty()) return {"a kana is empty", e.kana};
  const auto spellings = e.Spellings();
  if (spellings.empty()) return {"a kana has no spelling", e.kana};
  for (size_t i = spellings.size(); i < e.spelled.size(); ++i) {
    if (!e.spelled[i].empty()) return {"a spelling follows an empty place", e.kana};
  }
  for (std::string_view s : spellings) {
    if (s.size() > kMaxSpellingLength) return {"a spelling is longer than allowed", e.kana};
    for (char c : s) {
      if (!IsSpellingChar(c))
        return {"a spelling holds a character other than a-z, - or '", e.kana};
    }
  }
  if (e.preferred < 0 || static_cast<size_t>(e.preferred) >= spellings.size()) {
    return {"the preferred spelling is none of the spellings", e.kana};
  }
  if (e.slot == -1) {
    if (e.choices != 0) return {"a kana offers choices without a variant slot", e.kana};
    return {};
  }
  if (e.slot < -1 || e.slot >= variantCount) return {"a variant slot is out of range", e.kana};
  if (e.choices < 2) return {"a variant offers fewer than two choices", e.kana};
  if (static_cast<size_t>(e.choices) > spellings.size()) {
    return {"a variant offers more choices than spellings", e.kana};
  }
  if (e.preferred >= e.choices) return {"the preferred spelling is not among the choices", e.kana};
  for (std::string_view a : e.Choices()) {
    for (std::string_view b : e.Choices()) {
      if (a != b && a.find(b) != std::string_view::npos) {
        return {"a choice contains another choice of its kana", e.kana};
      }
    }
  }
  return {};
}

}  // namespace table_check

// The first rule the table breaks, or an ok() problem. `variantCount` is the number of
// variant slots of the settings dialog; every slot must belong to exactly one kana.
constexpr TableProblem FirstTableProblem(std::span<const KanaEntry> table, int variantCount) {
  int syllabicN = 0;
  int smallTsu = 0;
  for (size_t i = 0; i < table.size(); ++i) {
    const KanaEntry& e = table[i];
    if (const TableProblem p = table_check::CheckEntry(e, variantCount); !p.ok()) return p;
    syllabicN += e.kind == KanaKind::kSyllabicN;
    smallTsu += e.kind == KanaKind::kSmallTsu;
    for (size_t j = 0; j < i; ++j) {
      const KanaEntry& other = table[j];
      if (other.kana == e.kana) return {"a kana appears twice", e.kana};
      if (e.slot != -1 && other.slot == e.slot) return {"two kana share a variant slot", e.kana};
      for (std::string_view a : e.Spellings()) {
        for (std::string_view b : other.Spellings()) {
          if (a == b) return {"a spelling belongs to two kana", e.kana};
        }
      }
    }
    const auto spellings = e.Spellings();
    for (size_t a = 0; a < spellings.size(); ++a) {
      for (size_t b = 0; b < a; ++b) {
        if (spellings[a] == spellings[b]) return {"a spelling appears twice", e.kana};
      }
    }
  }
  for (int slot = 0; slot < variantCount; ++slot) {
    bool found = false;
    for (const KanaEntry& e : table) found = found || e.slot == slot;
    if (!found) return {"a variant slot has no kana", {}};
  }
  if (syllabicN != 1 || smallTsu != 1) return {"the table needs exactly one ん and one っ", {}};
  return {};
}

}  // namespace orvanta
