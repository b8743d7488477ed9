#include "romaji/spelling_matcher.h"

#include "romaji/reading_parser.h"

namespace orvanta {
namespace {

using Units = std::span<const KanaEntry* const>;
using Before = SpellingMatcher::Before;

constexpr size_t kKanaBytes = 3;  // a hiragana in UTF-8

// The ways to spell each kana of the table by itself, by place in the table: its spellings, then
// for a kana + small kana each spelling of the one followed by each spelling of the other.
const std::vector<std::vector<std::string>>& WayTable() {
  static const std::vector<std::vector<std::string>> table = [] {
    std::vector<std::vector<std::string>> ways;
    for (const KanaEntry& e : KanaTable()) {
      std::vector<std::string>& w = ways.emplace_back(e.Spellings().begin(), e.Spellings().end());
      if (e.kana.size() != 2 * kKanaBytes) continue;
      const KanaEntry* first = FindKana(e.kana.substr(0, kKanaBytes));
      const KanaEntry* small = FindKana(e.kana.substr(kKanaBytes));
      if (!first || !small) continue;
      for (std::string_view a : first->Spellings()) {
        for (std::string_view b : small->Spellings()) w.push_back(std::string(a) + std::string(b));
      }
    }
    return ways;
  }();
  return table;
}

const std::vector<std::string>& WaysOf(const KanaEntry& entry) {
  return WayTable()[KanaPlace(entry)];
}

// True when the letter typed alone spells the kana, given what follows: "n" for ん, a doubling
// letter or "t" for っ.
bool SingleLetterWay(const KanaEntry& entry, char c) {
  switch (entry.kind) {
    case KanaKind::kSyllabicN:
      return c == 'n';
    case KanaKind::kSmallTsu:
      return IsDoublingLetter(c) || c == 't';
    case KanaKind::kSyllable:
      break;
  }
  return false;
}

Before AfterSingleLetter(const KanaEntry& entry, char c) {
  return entry.kind == KanaKind::kSyllabicN ? Before{Before::Kind::kSingleN, 0}
                                            : Before{Before::Kind::kSmallTsu, c};
}

// True when `s` begins a valid spelling of units[i..] whose first letters `before` allows; with
// `whole`, when `s` is such a spelling from end to end.
bool Spells(Units u, size_t i, std::string_view s, Before before, bool whole) {
  if (i == u.size()) return s.empty() && before.kind == Before::Kind::kAny;
  const KanaEntry& e = *u[i];
  for (const std::string& w : WaysOf(e)) {
    if (!before.Allows(w)) continue;
    if (!whole && std::string_view(w).starts_with(s)) return true;
    if (s.starts_with(w) && Spells(u, i + 1, s.substr(w.size()), {}, whole)) return true;
  }
  if (e.kind == KanaKind::kSyllable) return false;
  if (!s.empty()) {
    return SingleLetterWay(e, s[0]) && before.Allows(s.substr(0, 1)) &&
           Spells(u, i + 1, s.substr(1), AfterSingleLetter(e, s[0]), whole);
  }
  // Nothing typed of this unit yet, and `before` refuses all its own spellings.
  for (char c = 'a'; c <= 'z' && !whole; ++c) {
    const char letter[] = {c};
    if (SingleLetterWay(e, c) && before.Allows({letter, 1}) &&
        Spells(u, i + 1, {}, AfterSingleLetter(e, c), false)) {
      return true;
    }
  }
  return false;
}

// Appends to `out` the letters that complete `s` into a spelling of units[i..]: `s` continued
// in the first way that fits, the preferred one first, and every later unit in its preferred
// spelling, っ as the next unit's first letter doubled where that letter doubles. False when `s`
// begins no spelling; `out` is then as it was.
bool Complete(Units u, size_t i, std::string_view s, Before before,
              const SpellingPreferences& preferences, std::string& out) {
  if (i == u.size()) return s.empty() && before.kind == Before::Kind::kAny;
  const KanaEntry& e = *u[i];
  const size_t mark = out.size();
  if (s.empty() && before.kind == Before::Kind::kAny && e.kind == KanaKind::kSmallTsu &&
      i + 1 < u.size() && Complete(u, i + 1, {}, {}, preferences, out)) {
    const char next = out[mark];
    if (IsDoublingLetter(next)) {
      out.insert(out.begin() + static_cast<std::ptrdiff_t>(mark), next);
      return true;
    }
    out.resize(mark);
  }
  // `s`, the keys typed of this unit, never runs past one of its ways: the matcher finishes a
  // unit as soon as its keys spell one way whole, and no way begins another.
  const auto tryWay = [&](std::string_view w) {
    if (!before.Allows(w) || !w.starts_with(s)) return false;
    out.append(w.substr(s.size()));
    if (Complete(u, i + 1, {}, {}, preferences, out)) return true;
    out.resize(mark);
    return false;
  };
  const std::string_view preferred = preferences.Of(e);
  if (tryWay(preferred)) return true;
  for (const std::string& w : WaysOf(e)) {
    if (w != preferred && tryWay(w)) return true;
  }
  if (e.kind == KanaKind::kSyllable) return false;
  for (char c = 'a'; c <= 'z'; ++c) {
    if (!s.empty() && c != s[0]) continue;
    const char letter[] = {c};
    if (!SingleLetterWay(e, c) || !before.Allows({letter, 1})) continue;
    if (s.empty()) out.push_back(c);
    if (Complete(u, i + 1, s.empty() ? s : s.substr(1), AfterSingleLetter(e, c), preferences,
                 out)) {
      return true;
    }
    out.resize(mark);
  }
  return false;
}

}  // namespace

bool SpellingMatcher::Before::Allows(std::string_view next) const {
  switch (kind) {
    case Kind::kSingleN:
      return SingleNBefore(next);
    case Kind::kSmallTsu:
      return SmallTsuLetterBefore(letter, next);
    case Kind::kAny:
      break;
  }
  return true;
}

SpellingPreferences::SpellingPreferences() {
  for (const KanaEntry& e : KanaTable()) m_Preferred.push_back(e.Preferred());
}

SpellingPreferences::SpellingPreferences(const std::vector<std::string>& chosen)
    : SpellingPreferences() {
  for (const KanaEntry& e : KanaTable()) {
    if (e.slot < 0 || static_cast<size_t>(e.slot) >= chosen.size()) continue;
    for (std::string_view s : e.Spellings()) {
      if (s == chosen[static_cast<size_t>(e.slot)]) m_Preferred[KanaPlace(e)] = s;
    }
  }
}

std::string_view SpellingPreferences::Of(const KanaEntry& entry) const {
  return m_Preferred[KanaPlace(entry)];
}

std::optional<std::vector<const KanaEntry*>> TypingUnits(std::string_view reading) {
  const auto parsed = ParseReading(reading);
  if (!parsed || parsed->empty()) return std::nullopt;
  const auto kana = UnitsOfKana(KanaOf(*parsed));
  if (!kana) return std::nullopt;
  std::vector<const KanaEntry*> units;
  units.reserve(kana->size());
  for (const KanaUnit& unit : *kana) units.push_back(unit.entry);
  return units;
}

void SpellingMatcher::Start(std::span<const KanaEntry* const> units,
                            const SpellingPreferences& preferences) {
  m_Units = units;
  m_Preferences = &preferences;
  m_Unit = 0;
  m_Before = {};
  m_Pending.clear();
  m_Typed = 0;
  m_LastKeyUnit = 0;
  m_ShownChanged = false;
  m_Shown.clear();
  Complete(m_Units, 0, {}, {}, *m_Preferences, m_Shown);
}

bool SpellingMatcher::Type(char key) {
  if (Finished()) return false;
  m_Pending.push_back(key);
  if (!Spells(m_Units, m_Unit, m_Pending, m_Before, false)) {
    m_Pending.pop_back();
    return false;
  }
  FinishUnits();
  // Keys still pending belong to the first unit not finished; none left, the key finished one.
  m_LastKeyUnit = m_Pending.empty() ? m_Unit - 1 : m_Unit;
  m_Previous.assign(m_Shown, 0, m_Typed);
  m_Previous.push_back(key);
  ++m_Typed;
  Complete(m_Units, m_Unit, m_Pending, m_Before, *m_Preferences, m_Previous);
  m_ShownChanged = m_Previous != m_Shown;
  m_Shown.swap(m_Previous);
  return true;
}

// Moves past the units that the pending keys spell in exactly one way, keeping the keys of a
// unit whose spelling the next key may still change ("n" of ん: "n" alone or "nn"). No way of a
// unit begins another, so the keys spell a way of it only when they are that way whole, and are
// never the start of another way then.
void SpellingMatcher::FinishUnits() {
  while (m_Unit < m_Units.size() && !m_Pending.empty()) {
    const std::string_view p = m_Pending;
    const KanaEntry& e = *m_Units[m_Unit];
    int ways = 0;  // ways of the unit that the keys spell, with what follows them
    size_t length = 0;
    Before after;
    for (const std::string& w : WaysOf(e)) {
      if (w == p && m_Before.Allows(w)) {
        ++ways;
        length = w.size();
        after = {};
      }
    }
    // A single letter for ん or っ stands once the keys go on with what may follow it.
    if (p.size() > 1 && SingleLetterWay(e, p[0]) && m_Before.Allows(p.substr(0, 1)) &&
        Spells(m_Units, m_Unit + 1, p.substr(1), AfterSingleLetter(e, p[0]), false)) {
      ++ways;
      length = 1;
      after = AfterSingleLetter(e, p[0]);
    }
    if (ways != 1) break;
    ++m_Unit;
    m_Pending.erase(0, length);
    m_Before = after;
  }
}

}  // namespace orvanta
