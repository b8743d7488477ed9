// The word list of one game: the pairs of a words file (display text, then reading) and the
// typing of the word in play, with its cursor. How a word is typed is the word's WordTyping,
// made by the game's TypingMode when the word comes up; the list asks it and knows no mode.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "words/typing_mode.h"
#include "words/word_chooser.h"
#include "words/word_typing.h"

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
  // True when strKey, the one character just typed, is the expected one; the cursor then moves
  // on, and after the last key of the word the list moves on to another word. A word typed on
  // the kana keys takes no character alone: it is typed by the keys' places.
  bool IsOkey(std::string_view strKey);
  // The same for a key known by the character it typed and by its place, as the word's typing
  // judges it.
  bool IsOkey(const TypedKey& key);
  // The character of the reading shown at the cursor: the next letter in romaji, the kana being
  // typed in kana input.
  std::string GetChar() const;

  // 1-based position of the next key in the word; 1 right after a word was finished.
  int32_t Cursor() const { return m_Typing->KeysTyped() + 1; }
  int32_t Count() const { return m_Count; }

  // From now on each word is typed in `mode` (as written until then); the word in play starts
  // again from its first key.
  void TypeWith(std::unique_ptr<TypingMode> mode);
  // How the word in play is typed: the reading shown, the next key, the kana it belongs to.
  const WordTyping& Typing() const { return *m_Typing; }
  // The kana of the last accepted key, kept after its word was finished; empty for none.
  std::string_view LastKana() const { return m_LastKana; }

  // From now on `chooser` picks each next word in place of the uniform draw; the word in play
  // is chosen again by it, as the first word of the game.
  void ChooseWith(std::unique_ptr<WordChooser> chooser);
  // The pairs of the list, in the order of the file.
  std::span<const WordPair> Pairs() const { return {m_Words.data(), static_cast<size_t>(m_Count)}; }

 private:
  static std::vector<WordPair> LoadWords(const std::string& path);
  // Chooses another word; returns its reading, which the callers ignore: NextWord keeps the
  // shape it has always had.
  std::string NextWord();
  void StartWord();

  int32_t m_Index = 0;
  std::vector<WordPair> m_Words;  // the pairs, then one empty pair that is never chosen
  int32_t m_Count = 0;
  Random m_Random;

  std::unique_ptr<TypingMode> m_Mode;    // how each word is typed
  std::unique_ptr<WordTyping> m_Typing;  // the word in play, with its cursor
  std::string_view m_LastKana;
  std::unique_ptr<WordChooser> m_Chooser;  // none: the uniform draw
};

// A generator seeded from the system clock.
clsWord::Random ClockSeededRandom();

}  // namespace orvanta
