/*
 * Feeds keys to a spelling matcher and answers from its state, using its unit indices to look up
 * the kana.
 */
#include "words/spelled_typing.h"

namespace orvanta {

SpelledTyping::SpelledTyping(std::vector<const KanaEntry*> units,
                             const SpellingPreferences& preferences)
    : m_Units(std::move(units)) {
  // Started on the member, since the parameter has been moved from by now.
  m_Matcher.Start(m_Units, preferences);
}

KeyStroke SpelledTyping::NextStroke() const {
  if (m_Matcher.Finished()) return {};
  return StrokeOf(m_Matcher.Shown()[m_Matcher.TypedCount()]);
}

std::string_view SpelledTyping::ExpectedKana() const {
  return m_Matcher.Finished() ? std::string_view() : m_Units[m_Matcher.NextKeyUnit()]->kana;
}

// Without the bound the cast would cut U+0161 down to 0x61, an "a".
bool SpelledTyping::Type(const TypedKey& key) {
  // The spellings are ASCII letters and marks.
  return key.ch != 0 && key.ch < 0x80 && m_Matcher.Type(static_cast<char>(key.ch));
}

std::string_view SpelledTyping::LastKana() const {
  return KeysTyped() == 0 ? std::string_view() : m_Units[m_Matcher.LastKeyUnit()]->kana;
}

}  // namespace orvanta
