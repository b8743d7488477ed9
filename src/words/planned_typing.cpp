/*
 * Walks a filled plan key by key, keeping a count of accepted keys and a pointer to the next one
 * in step. Begin has to follow each filling of the plan, because the pointer goes into the plan's
 * key vector. A refused key returns before any of this state changes.
 */
#include "words/planned_typing.h"

#include <algorithm>

namespace orvanta {

void PlannedTyping::Begin() {
  m_Typed = 0;
  m_Next = m_Plan.keys.empty() ? nullptr : m_Plan.keys.data();
  m_LastKana = {};
  m_InKana = std::any_of(m_Plan.keys.begin(), m_Plan.keys.end(),
                         [](const PlannedKey& key) { return key.judged == Judged::kByPlace; });
}

// Not simply m_Typed, since a kana can take two strokes: after か of が this is still 0, after ゛ it
// is 1.
int32_t PlannedTyping::TypedChars() const {
  return m_Typed == 0 ? 0 : m_Plan.keys[m_Typed - 1].shownDone;
}

KeyStroke PlannedTyping::NextStroke() const {
  return m_Next != nullptr ? m_Next->stroke : KeyStroke{};
}

bool PlannedTyping::ByPlace() const {
  return m_Next != nullptr && m_Next->judged == Judged::kByPlace;
}

std::string_view PlannedTyping::ExpectedKana() const {
  return m_Next != nullptr ? m_Next->kana : std::string_view();
}

bool PlannedTyping::Type(const TypedKey& key) {
  const PlannedKey* next = m_Next;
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
  ++m_Typed;
  m_Next = m_Typed < m_Plan.keys.size() ? next + 1 : nullptr;
  return true;
}

// An empty plan has no next key, yet does not count as finished.
bool PlannedTyping::Finished() const {
  return !m_Plan.keys.empty() && m_Typed == m_Plan.keys.size();
}

}  // namespace orvanta
