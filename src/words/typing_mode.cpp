/*
 * Decides how a new word is typed: by walking a plan of keys, or by a matcher that takes any
 * spelling. Each mode's Restart receives the typing of the word before, and where a plan is used
 * again its memory is refilled instead of allocated. Kana input tries its own plan first and
 * passes the word on to the mode it owns when that fails.
 */
#include "words/typing_mode.h"

#include "common/utf8.h"
#include "words/planned_typing.h"
#include "words/spelled_typing.h"

namespace orvanta {
namespace {

// The typing of the word before where it walked a plan, for its plan's memory; a new one else.
std::unique_ptr<PlannedTyping> Reused(std::unique_ptr<WordTyping> previous) {
  // The cast is tested before release, so a typing of another kind stays owned by previous and is
  // destroyed with it. With no previous typing the cast gives nullptr and a new one is made.
  if (dynamic_cast<PlannedTyping*>(previous.get()) != nullptr) {
    return std::unique_ptr<PlannedTyping>(static_cast<PlannedTyping*>(previous.release()));
  }
  return std::make_unique<PlannedTyping>();
}

std::unique_ptr<WordTyping> AsWrittenTyping(const WordPair& pair, bool withKana,
                                            std::unique_ptr<WordTyping> previous) {
  std::unique_ptr<PlannedTyping> typing = Reused(std::move(previous));
  FillAsWrittenPlan(pair, withKana, typing->Plan());
  // Only after the filling, which rewrites the keys the cursor points into.
  typing->Begin();
  return typing;
}

class AsWritten final : public TypingMode {
 public:
  std::unique_ptr<WordTyping> Restart(const WordPair& pair,
                                      std::unique_ptr<WordTyping> previous) const override {
    return AsWrittenTyping(pair, true, std::move(previous));
  }
};

class AnySpelling final : public TypingMode {
 public:
  explicit AnySpelling(const SpellingPreferences& preferences) : m_Preferences(preferences) {}

  std::unique_ptr<WordTyping> Restart(const WordPair& pair,
                                      std::unique_ptr<WordTyping> previous) const override {
    if (HoldsKanaOrKanji(pair.Word)) {
      if (auto units = TypingUnits(pair.Yomi)) {
        // previous is dropped here, plan memory included, so the next planned word starts with a
        // new typing.
        return std::make_unique<SpelledTyping>(std::move(*units), m_Preferences);
      }
    }
    // Typed as written: its reading spells no kana that the matcher takes, and its letters are
    // counted to no kana.
    return AsWrittenTyping(pair, false, std::move(previous));
  }

 private:
  // A copy held by the mode; the typings made above refer to it, which is why the mode must
  // outlive them.
  SpellingPreferences m_Preferences;
};

class KanaInput final : public TypingMode {
 public:
  explicit KanaInput(std::unique_ptr<TypingMode> otherWords)
      : m_OtherWords(std::move(otherWords)) {}

  std::unique_ptr<WordTyping> Restart(const WordPair& pair,
                                      std::unique_ptr<WordTyping> previous) const override {
    std::unique_ptr<PlannedTyping> typing = Reused(std::move(previous));
    if (!FillKanaInputPlan(pair, typing->Plan(), m_Parts)) {
      // The failed attempt may have left some keys in the plan; that does no harm, as the modes
      // here either refill it from the start or drop it.
      return m_OtherWords->Restart(pair, std::move(typing));
    }
    typing->Begin();
    return typing;
  }

 private:
  std::unique_ptr<TypingMode> m_OtherWords;
  // Mutable because Restart is const; calls on one mode must therefore not overlap.
  mutable std::vector<RunPart> m_Parts;  // the cutting's scratch, kept for its memory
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
