#include "words/typing_mode.h"

#include "common/utf8.h"
#include "words/planned_typing.h"
#include "words/spelled_typing.h"

namespace orvanta {
namespace {

class AsWritten final : public TypingMode {
 public:
  std::unique_ptr<WordTyping> Start(const WordPair& pair) const override {
    return std::make_unique<PlannedTyping>(AsWrittenPlan(pair));
  }
};

class AnySpelling final : public TypingMode {
 public:
  explicit AnySpelling(const SpellingPreferences& preferences) : m_Preferences(preferences) {}

  std::unique_ptr<WordTyping> Start(const WordPair& pair) const override {
    if (HoldsKanaOrKanji(pair.Word)) {
      if (auto units = TypingUnits(pair.Yomi)) {
        return std::make_unique<SpelledTyping>(std::move(*units), m_Preferences);
      }
    }
    // Typed as written: its reading spells no kana that the matcher takes, and its letters are
    // counted to no kana.
    return std::make_unique<PlannedTyping>(AsWrittenPlan(pair, false));
  }

 private:
  SpellingPreferences m_Preferences;
};

class KanaInput final : public TypingMode {
 public:
  explicit KanaInput(std::unique_ptr<TypingMode> otherWords)
      : m_OtherWords(std::move(otherWords)) {}

  std::unique_ptr<WordTyping> Start(const WordPair& pair) const override {
    if (auto plan = KanaInputPlan(pair)) return std::make_unique<PlannedTyping>(std::move(*plan));
    return m_OtherWords->Start(pair);
  }

 private:
  std::unique_ptr<TypingMode> m_OtherWords;
};

}  // namespace

std::unique_ptr<TypingMode> TypeAsWritten() { return std::make_unique<AsWritten>(); }

std::unique_ptr<TypingMode> TypeAnySpelling(const SpellingPreferences& preferences) {
  return std::make_unique<AnySpelling>(preferences);
}

std::unique_ptr<TypingMode> TypeKana(std::unique_ptr<TypingMode> otherWords) {
  return std::make_unique<KanaInput>(std::move(otherWords));
}

}  // namespace orvanta
