// Typing a word of kana in any spelling an IME accepts: the keys go to a spelling matcher, and
// the reading is shown as the keys typed, then the preferred spelling of the rest.
#pragma once

#include <vector>

#include "romaji/spelling_matcher.h"
#include "words/word_typing.h"

namespace orvanta {

class SpelledTyping final : public WordTyping {
 public:
  // `units`: the word's kana (TypingUnits of its reading), at least one. preferences must
  // outlive the typing.
  SpelledTyping(std::vector<const KanaEntry*> units, const SpellingPreferences& preferences);
  // The matcher refers to the units: the typing stays where it was made.
  SpelledTyping(const SpelledTyping&) = delete;
  SpelledTyping& operator=(const SpelledTyping&) = delete;

  const std::string& Shown() const override { return m_Matcher.Shown(); }
  int32_t TypedChars() const override { return KeysTyped(); }
  bool ShownChanged() const override { return m_Matcher.ShownChanged(); }
  KeyStroke NextStroke() const override;
  bool ByPlace() const override { return false; }
  std::string_view ExpectedKana() const override;
  bool Type(const TypedKey& key) override;
  std::string_view LastKana() const override;
  // Every key typed is one letter shown.
  int32_t KeysTyped() const override { return static_cast<int32_t>(m_Matcher.TypedCount()); }
  bool Finished() const override { return m_Matcher.Finished(); }
  bool TypedInKana() const override { return false; }

 private:
  std::vector<const KanaEntry*> m_Units;
  SpellingMatcher m_Matcher;
};

}  // namespace orvanta
