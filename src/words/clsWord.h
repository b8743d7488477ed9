// The word list of one game: the pairs of a words file (display text, then reading) and the
// typing cursor in the reading of the word in play.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "keyboard/keyboard_layout.h"
#include "romaji/spelling_matcher.h"
#include "words/kana_typing.h"
#include "words/word_chooser.h"

namespace orvanta {

// A words file that cannot be used. what() names the file and, where it applies, the line.
class WordsFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Calls each(word, yomi, yomiLine) for every line pair of the text of a words file, in
// order; yomiLine is the 1-based number of the reading line. Throws WordsFileError naming
// `name` and the line when the last display line has no reading line after it.
void ForEachWordPair(std::string_view text, const std::string& name,
                     const std::function<void(std::string_view word, std::string_view yomi,
                                              int32_t yomiLine)>& each);

// Parses the text of a words file; pure. Throws WordsFileError naming `name` and the line
// when the text is not a sequence of at least two pairs whose readings can be typed (see
// ReadingFault).
std::vector<WordPair> ParseWords(std::string_view text, const std::string& name);

class clsWord {
 public:
  // Draws a number uniformly from [0, 1).
  using Random = std::function<float()>;

  // Loads the words file at path with the given generator.
  clsWord(const std::string& path, Random random);
  // The list of pairs given, at least two (std::invalid_argument otherwise), as ParseWords
  // returns them.
  clsWord(std::vector<WordPair> pairs, Random random);

  std::string GetWord() const { return m_Words[m_Index].Word; }
  std::string GetYomi() const { return m_Words[m_Index].Yomi; }
  // True when strKey is the expected character; the cursor then moves on, and after the
  // last character of the reading the list moves on to another word.
  bool IsOkey(std::string_view strKey);
  std::string GetChar() const;

  // 1-based position of the next expected character; 1 right after a word was finished.
  int32_t Cursor() const { return m_Cursor; }
  int32_t Count() const { return m_Count; }

  // From now on a word whose display text holds kana or kanji and whose reading composes into
  // kana is typed in any spelling, and the rest of its reading is shown in `preferences`'
  // spellings; every other word is still typed as written. A reading is parsed when its word
  // comes up, so that this takes the same time whatever the length of the list.
  void TypeAnySpelling(const SpellingPreferences& preferences);
  // The reading as shown: as written, or for a word typed in any spelling the keys typed so far
  // and then the preferred spelling of the rest. GetChar() is its character at the cursor.
  const std::string& ShownYomi() const;
  // True when the last accepted key chose another spelling than the one shown, so that the
  // rest of the shown reading changed.
  bool ShownChanged() const { return m_Spelled && m_Matcher.ShownChanged(); }

  // Kana input from now on: a word whose display text holds kana or kanji and whose reading
  // composes into kana that the kana keys type is typed key by key on those keys, and shown in
  // hiragana; every other word (a Latin word) is still typed as before. Like any spelling, a
  // reading is parsed when its word comes up.
  void TypeKana();
  // The word in play is typed in kana. Then ShownYomi() is its kana, GetChar() the kana being
  // typed, and Cursor() counts key strokes.
  bool TypedInKana() const { return m_InKana; }
  // Kana input: the next key to press, and the Shift key it needs.
  KeyStroke NextStroke() const;
  // Kana input: true when the key pressed is the next stroke (its key, and Shift held exactly
  // when the stroke needs a Shift key); the cursor then moves on, and after the last stroke the
  // list moves on to another word.
  bool IsOkeyKey(PressedKey key);
  // Kana input: how many kana of the word in play are typed in full. A voiced kana is typed in
  // full with its mark.
  int32_t KanaTyped() const;

  // The kana (hiragana, "し", "きゃ") that the expected character (or, in kana input, the next
  // stroke) belongs to, and the kana of the last accepted key, kept after its word was
  // finished. Empty for a word whose display text holds no kana or kanji, or whose reading does
  // not compose into kana.
  std::string_view ExpectedKana() const;
  std::string_view LastKana() const { return m_LastKana; }

  // From now on `chooser` picks each next word in place of the uniform draw; the word in play
  // is chosen again by it, as the first word of the game.
  void ChooseWith(std::unique_ptr<WordChooser> chooser);
  // The pairs of the list, in the order of the file.
  std::span<const WordPair> Pairs() const { return {m_Words.data(), static_cast<size_t>(m_Count)}; }

 private:
  // Typing in any spelling: the spellings shown, and the kana units of the word in play (none
  // for a word typed as written). Kept apart, so that what the matcher refers to stays in place
  // when the word list is moved.
  struct AnySpelling {
    SpellingPreferences preferences;
    std::vector<const KanaEntry*> units;
  };

  static std::vector<WordPair> LoadWords(const std::string& path);
  std::string NextWord();
  void StartWord();
  void FindLetterKana();

  int32_t m_Cursor = 1;
  int32_t m_Index = 0;
  std::vector<WordPair> m_Words;  // the pairs, then one empty pair that is never chosen
  int32_t m_Count = 0;
  Random m_Random;

  std::unique_ptr<AnySpelling> m_AnySpelling;  // set while typed in any spelling
  SpellingMatcher m_Matcher;                   // on the current word when m_Spelled
  bool m_Spelled = false;

  std::unique_ptr<KanaTyping> m_Kana;  // set while typed in kana
  bool m_InKana = false;               // the word in play is typed in kana

  // The kana of each letter of the word in play while it is typed as written (empty when none).
  std::vector<std::string_view> m_LetterKana;
  std::string_view m_LastKana;
  std::unique_ptr<WordChooser> m_Chooser;  // none: the uniform draw
};

// A generator seeded from the system clock.
clsWord::Random ClockSeededRandom();

}  // namespace orvanta
