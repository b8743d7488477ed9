#include "words/planned_typing.h"

#include <algorithm>

namespace orvanta {

PlannedTyping::PlannedTyping(TypingPlan plan) : m_Plan(std::move(plan)) {
  m_InKana = std::any_of(m_Plan.keys.begin(), m_Plan.keys.end(),
                         [](const PlannedKey& key) { return key.judged == Judged::kByPlace; });
}

const PlannedKey* PlannedTyping::Next() const {
  const auto at = static_cast<size_t>(m_Cursor - 1);
  return at < m_Plan.keys.size() ? &m_Plan.keys[at] : nullptr;
}

int32_t PlannedTyping::TypedChars() const {
  return m_Cursor == 1 ? 0 : m_Plan.keys[static_cast<size_t>(m_Cursor - 2)].shownDone;
}

KeyStroke PlannedTyping::NextStroke() const {
  const PlannedKey* next = Next();
  return next != nullptr ? next->stroke : KeyStroke{};
}

bool PlannedTyping::ByPlace() const {
  const PlannedKey* next = Next();
  return next != nullptr && next->judged == Judged::kByPlace;
}

std::string_view PlannedTyping::ExpectedKana() const {
  const PlannedKey* next = Next();
  return next != nullptr ? next->kana : std::string_view();
}

bool PlannedTyping::Type(const TypedKey& key) {
  const PlannedKey* next = Next();
  if (next == nullptr) return false;
  if (next->judged == Judged::kByPlace) {
    // A key typed by its place always has a key.
    if (key.key.index != next->stroke.key->index ||
        key.key.shift != (next->stroke.shift != kNoShift)) {
      return false;
    }
  } else if (key.ch == 0 || key.ch != next->ch) {
    return false;
  }
  m_LastKana = next->kana;
  ++m_Cursor;
  return true;
}

bool PlannedTyping::Finished() const {
  return !m_Plan.keys.empty() && static_cast<size_t>(m_Cursor - 1) == m_Plan.keys.size();
}

}  // namespace orvanta
