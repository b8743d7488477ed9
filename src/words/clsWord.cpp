/*
 * Turns the text of a words file into checked pairs and runs the word in play over them. Loading
 * goes from path to text to pairs, and each failure on the way surfaces as a WordsFileError. The
 * constructor then picks a first word, and from there each accepted key goes to the current
 * typing, which on its last key makes the list pick the next word. m_Index, m_Typing and m_Mode
 * must agree, so a change of index or mode is followed by StartWord.
 */
#include "words/clsWord.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>

#include "common/text_file.h"
#include "common/utf8.h"
#include "words/reading_check.h"

namespace orvanta {
namespace {

std::string FileName(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

}  // namespace

void ForEachWordPair(std::string_view text, const std::string& name,
                     const std::function<void(std::string_view word, std::string_view yomi,
                                              int32_t yomiLine)>& each) {
  int32_t lineNo = 0;
  std::string_view word, yomi;
  while (NextLine(text, word)) {
    ++lineNo;
    if (!NextLine(text, yomi)) {
      throw WordsFileError(name + ": " + std::to_string(lineNo) +
                           " 行目の単語に読みの行がありません");
    }
    ++lineNo;
    each(word, yomi, lineNo);
  }
}

std::vector<WordPair> ParseWords(std::string_view text, const std::string& name) {
  std::vector<WordPair> pairs;
  // One spare entry: the word list adds an empty pair at the end.
  pairs.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) / 2 + 2);
  ForEachWordPair(text, name, [&](std::string_view word, std::string_view yomi, int32_t line) {
    if (const std::string fault = ReadingFault(yomi); !fault.empty()) {
      throw WordsFileError(name + ": " + std::to_string(line) + " 行目の" + fault);
    }
    // Copied, since both views point into text, which LoadWords drops on return.
    pairs.push_back({std::string(word), std::string(yomi)});
  });
  if (pairs.size() < 2) {
    throw WordsFileError(name + ": 単語が " + std::to_string(pairs.size()) +
                         " 組しかありません (2 組以上必要です)");
  }
  return pairs;
}

clsWord::Random ClockSeededRandom() {
  // Shared, so that copies of the returned function continue one sequence instead of repeating it.
  auto engine = std::make_shared<std::mt19937>(static_cast<std::mt19937::result_type>(
      std::chrono::system_clock::now().time_since_epoch().count()));
  return [engine] { return std::uniform_real_distribution<float>(0.0f, 1.0f)(*engine); };
}

clsWord::clsWord(const std::string& path, Random random)
    : clsWord(LoadWords(path), std::move(random)) {}

clsWord::clsWord(std::vector<WordPair> pairs, Random random)
    : m_Words(std::move(pairs)), m_Random(std::move(random)), m_Mode(TypeAsWritten()) {
  // With a single pair the draw in NextWord could never leave the previous index and would loop
  // forever.
  if (m_Words.size() < 2) throw std::invalid_argument("a word list needs at least two pairs");
  // Counted before the empty pair is added, which keeps that pair out of every draw.
  m_Count = static_cast<int32_t>(m_Words.size());
  m_Words.emplace_back();
  NextWord();
}

std::vector<WordPair> clsWord::LoadWords(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    throw WordsFileError(FileName(path) + ": 単語ファイルが見つかりません (" + path + ")");
  }
  TextFileContent content;
  try {
    content = ReadTextFile(path);
  } catch (const TextFileError& e) {
    throw WordsFileError(e.what());
  }
  return ParseWords(content.text, FileName(path));
}

std::string clsWord::NextWord() {
  const int32_t previous = m_Index;
  if (m_Chooser) {
    // A chooser may repeat the previous word; only its range is enforced here.
    m_Index = std::clamp(m_Chooser->Next(Pairs(), previous), 0, m_Count - 1);
  } else {
    // Draws until the index changes. With 3 pairs, 0.7 gives 2.1 and so pair 2; as m_Index starts
    // at 0, the first draw never settles on pair 0.
    do {
      const double r = static_cast<double>(m_Random());
      m_Index = static_cast<int32_t>(r * m_Count);
      if (m_Index >= m_Count) m_Index = m_Count - 1;
      if (m_Index < 0) m_Index = 0;
    } while (m_Index == previous);
  }
  StartWord();
  return m_Words[m_Index].Yomi;
}

void clsWord::TypeWith(std::unique_ptr<TypingMode> mode) {
  // The word in play goes before the mode it may refer to.
  m_Typing.reset();
  m_Mode = std::move(mode);
  StartWord();
}

void clsWord::ChooseWith(std::unique_ptr<WordChooser> chooser) {
  m_Chooser = std::move(chooser);
  if (!m_Chooser) return;
  // -1 stands for no previous word.
  m_Index = std::clamp(m_Chooser->Next(Pairs(), -1), 0, m_Count - 1);
  StartWord();
}

// The cursor stands on the word's first key. The typing of the word before lends its memory.
void clsWord::StartWord() {
  m_Typing = m_Mode->Restart(m_Words[static_cast<size_t>(m_Index)], std::move(m_Typing));
}

bool clsWord::IsOkey(std::string_view strKey) {
  // One character, and no place: a key typed by its place refuses it.
  size_t at = 0;
  const char32_t c = strKey.empty() ? 0 : NextCodePoint(strKey, at);
  // Bytes left over mean more than one character: "ib" stops at 1 of 2 and is refused.
  if (at != strKey.size()) return false;
  return IsOkey(TypedKey{c, {}});
}

bool clsWord::IsOkey(const TypedKey& key) {
  if (!m_Typing->Type(key)) return false;
  // Taken before NextWord, which hands this typing over to the next word.
  m_LastKana = m_Typing->LastKana();
  if (m_Typing->Finished()) NextWord();
  return true;
}

std::string clsWord::GetChar() const {
  // CharAt counts from 1: with one letter of "nihonn" typed, it is asked for character 2, "i".
  return CharAt(m_Typing->Shown(), m_Typing->TypedChars() + 1);
}

}  // namespace orvanta
