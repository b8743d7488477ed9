// Typing a reading in any spelling an IME accepts: the reading as kana units, and a matcher that
// takes one key at a time and shows the keys typed followed by the preferred spelling of the
// rest.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "romaji/kana_table.h"

namespace orvanta {

// The spelling shown for each kana of the table: the player's chosen variant where the kana has
// one, otherwise the table's preferred spelling.
class SpellingPreferences {
 public:
  SpellingPreferences();  // the table's preferred spellings
  // `chosen`: the settings dialog's variants by slot. A variant that is none of its kana's
  // spellings (the "Err" of a missing setting, a hand edit) leaves the table's preferred one.
  explicit SpellingPreferences(const std::vector<std::string>& chosen);

  std::string_view Of(const KanaEntry& entry) const;

 private:
  std::vector<std::string_view> m_Preferred;  // by place in the kana table
};

// The kana units of a reading, as typed in any spelling: its kana taken the longest first, so
// "kixya" and "kya" are both the one unit きゃ. Nothing when the reading does not compose
// completely into kana (Latin words, punctuation, a consonant without its vowel).
std::optional<std::vector<const KanaEntry*>> TypingUnits(std::string_view reading);

// Takes keys for a sequence of kana units. A key is accepted when some valid spelling of the
// rest of the units begins with the keys typed since the last finished unit plus that key.
// The valid spellings of a unit are every spelling of the table; a kana + small kana also as
// the two spelled one after the other ("kixya"); ん also as a single "n" before a unit typed
// with neither a vowel, "y" nor "n" first; っ also as the first letter of the next unit doubled
// ("t" before "ch" too). At the end of the units ん and っ need a spelling of their own.
class SpellingMatcher {
 public:
  // Starts on `units`, which must stay in place while the matcher is used.
  void Start(std::span<const KanaEntry* const> units, const SpellingPreferences& preferences);

  // True when the key is accepted; it is then typed. A refused key changes nothing.
  bool Type(char key);

  bool Finished() const { return m_Unit == m_Units.size() && m_Pending.empty(); }
  // The keys typed, then the rest in the preferred spellings.
  const std::string& Shown() const { return m_Shown; }
  // How many leading letters of Shown() were typed.
  size_t TypedCount() const { return m_Typed; }
  // True when the last accepted key changed the text shown after it: the key chose another
  // spelling than the one shown.
  bool ShownChanged() const { return m_ShownChanged; }
  // The place in the units of the kana the last accepted key went into: the unit it finished,
  // or the one its keys are still spelling.
  size_t LastKeyUnit() const { return m_LastKeyUnit; }
  // The place of the kana the next key is taken for: the first unit not finished, which after
  // a lone "n" or a doubled letter is still ん or っ (the last unit once all are typed).
  size_t NextKeyUnit() const { return m_Unit < m_Units.size() ? m_Unit : m_Units.size() - 1; }

  // What the letters of the unit after a single-letter spelling must start with.
  struct Before {
    enum class Kind : char { kAny, kSingleN, kSmallTsu } kind = Kind::kAny;
    char letter = 0;  // the letter typed for っ
    bool Allows(std::string_view next) const;
  };

 private:
  void FinishUnits();
  void Render();

  std::span<const KanaEntry* const> m_Units;
  const SpellingPreferences* m_Preferences = nullptr;
  size_t m_Unit = 0;      // the first unit not finished
  Before m_Before;        // what the spelling of that unit must start with
  std::string m_Pending;  // the keys typed since the last finished unit
  std::string m_Shown;
  std::string m_Previous;  // the shown text before the last key, kept for its buffer
  size_t m_Typed = 0;
  size_t m_LastKeyUnit = 0;
  bool m_ShownChanged = false;
};

}  // namespace orvanta
