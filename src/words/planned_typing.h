// Typing a word by its plan: each key in turn, judged as planned.
#pragma once

#include "words/typing_plan.h"
#include "words/word_typing.h"

namespace orvanta {

class PlannedTyping final : public WordTyping {
 public:
  PlannedTyping() = default;  // a plan to fill, then Begin
  // The cursor points into the plan: the typing stays where it was made.
  PlannedTyping(const PlannedTyping&) = delete;
  PlannedTyping& operator=(const PlannedTyping&) = delete;

  const std::string& Shown() const override { return m_Plan.shown; }
  int32_t TypedChars() const override;
  bool ShownChanged() const override { return false; }
  KeyStroke NextStroke() const override;
  bool ByPlace() const override;
  std::string_view ExpectedKana() const override;
  bool Type(const TypedKey& key) override;
  std::string_view LastKana() const override { return m_LastKana; }
  int32_t KeysTyped() const override { return static_cast<int32_t>(m_Typed); }
  bool Finished() const override;
  bool TypedInKana() const override { return m_InKana; }

  // The plan, to be filled anew for another word (its memory reused); then Begin puts the cursor
  // on its first key.
  TypingPlan& Plan() { return m_Plan; }
  void Begin();

 private:
  TypingPlan m_Plan;
  size_t m_Typed = 0;                  // the keys typed; the cursor stands on the next
  const PlannedKey* m_Next = nullptr;  // the key the cursor stands on; nullptr once all are typed
  std::string_view m_LastKana;
  bool m_InKana = false;  // some key is judged by its place
};

}  // namespace orvanta
