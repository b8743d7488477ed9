// Typing a word by its plan: each key in turn, judged as planned.
#pragma once

#include "words/typing_plan.h"
#include "words/word_typing.h"

namespace orvanta {

class PlannedTyping final : public WordTyping {
 public:
  explicit PlannedTyping(TypingPlan plan);

  const std::string& Shown() const override { return m_Plan.shown; }
  int32_t TypedChars() const override;
  bool ShownChanged() const override { return false; }
  KeyStroke NextStroke() const override;
  bool ByPlace() const override;
  std::string_view ExpectedKana() const override;
  bool Type(const TypedKey& key) override;
  std::string_view LastKana() const override { return m_LastKana; }
  int32_t KeysTyped() const override { return m_Cursor - 1; }
  bool Finished() const override;
  bool TypedInKana() const override { return m_InKana; }

 private:
  // The key the cursor stands on; nullptr once all are typed.
  const PlannedKey* Next() const;

  TypingPlan m_Plan;
  int32_t m_Cursor = 1;  // 1-based place in the plan of the next key
  std::string_view m_LastKana;
  bool m_InKana = false;  // some key is judged by its place
};

}  // namespace orvanta
