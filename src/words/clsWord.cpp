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
    pairs.push_back({std::string(word), std::string(yomi)});
  });
  if (pairs.size() < 2) {
    throw WordsFileError(name + ": 単語が " + std::to_string(pairs.size()) +
                         " 組しかありません (2 組以上必要です)");
  }
  return pairs;
}

clsWord::Random ClockSeededRandom() {
  auto engine = std::make_shared<std::mt19937>(static_cast<std::mt19937::result_type>(
      std::chrono::system_clock::now().time_since_epoch().count()));
  return [engine] { return std::uniform_real_distribution<float>(0.0f, 1.0f)(*engine); };
}

clsWord::clsWord(const std::string& path, Random random)
    : clsWord(LoadWords(path), std::move(random)) {}

clsWord::clsWord(std::vector<WordPair> pairs, Random random)
    : m_Words(std::move(pairs)), m_Random(std::move(random)) {
  if (m_Words.size() < 2) throw std::invalid_argument("a word list needs at least two pairs");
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
  do {
    const double r = static_cast<double>(m_Random());
    m_Index = static_cast<int32_t>(r * m_Count);
    if (m_Index >= m_Count) m_Index = m_Count - 1;
    if (m_Index < 0) m_Index = 0;
  } while (m_Index == previous);
  m_Cursor = 1;
  StartWord();
  return m_Words[m_Index].Yomi;
}

void clsWord::TypeAnySpelling(const SpellingPreferences& preferences) {
  m_AnySpelling = std::make_unique<AnySpelling>(AnySpelling{preferences, {}});
  m_Cursor = 1;
  StartWord();
}

void clsWord::StartWord() {
  m_Spelled = false;
  if (!m_AnySpelling) return;
  const WordPair& pair = m_Words[static_cast<size_t>(m_Index)];
  std::vector<const KanaEntry*>& units = m_AnySpelling->units;
  units.clear();
  if (HoldsKanaOrKanji(pair.Word)) {
    if (auto parsed = TypingUnits(pair.Yomi)) units = std::move(*parsed);
  }
  m_Spelled = !units.empty();
  if (m_Spelled) m_Matcher.Start(units, m_AnySpelling->preferences);
}

const std::string& clsWord::ShownYomi() const {
  return m_Spelled ? m_Matcher.Shown() : m_Words[m_Index].Yomi;
}

bool clsWord::IsOkey(std::string_view strKey) {
  if (m_Spelled) {
    if (strKey.size() != 1 || !m_Matcher.Type(strKey[0])) return false;
    ++m_Cursor;
    if (m_Matcher.Finished()) NextWord();
    return true;
  }
  const std::string expected = GetChar();
  if (expected.empty() || strKey != expected) return false;
  ++m_Cursor;
  if (m_Cursor > CharCount(m_Words[m_Index].Yomi)) NextWord();
  return true;
}

std::string clsWord::GetChar() const {
  if (m_Spelled) {
    const std::string& shown = m_Matcher.Shown();
    const size_t at = static_cast<size_t>(m_Cursor - 1);
    return at < shown.size() ? std::string(1, shown[at]) : std::string();
  }
  return CharAt(m_Words[m_Index].Yomi, m_Cursor);
}

}  // namespace orvanta
