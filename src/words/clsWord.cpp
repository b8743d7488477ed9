/*
 * Turns the text of a words file into pairs and runs a typing cursor through one word at a time.
 * StartWord settles how the word in play is typed (kana strokes, any spelling, or as written) in
 * m_InKana and m_Spelled, which the key checks and getters test in that order. The key that
 * completes a word calls NextWord, which picks an index, puts the cursor back to 1 and runs
 * StartWord, so once that key is accepted the getters describe the new word.
 */
#include "words/clsWord.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>

#include "common/text_file.h"
#include "common/utf8.h"
#include "romaji/reading_parser.h"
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
  // Held by shared_ptr so that copies of the returned function advance one engine instead of
  // replaying the same numbers.
  auto engine = std::make_shared<std::mt19937>(static_cast<std::mt19937::result_type>(
      std::chrono::system_clock::now().time_since_epoch().count()));
  return [engine] { return std::uniform_real_distribution<float>(0.0f, 1.0f)(*engine); };
}

clsWord::clsWord(const std::string& path, Random random)
    : clsWord(LoadWords(path), std::move(random)) {}

clsWord::clsWord(std::vector<WordPair> pairs, Random random)
    : m_Words(std::move(pairs)), m_Random(std::move(random)) {
  // With a single pair the uniform draw in NextWord could never leave the previous index.
  if (m_Words.size() < 2) throw std::invalid_argument("a word list needs at least two pairs");
  // Counted before the empty pair goes in, so that no draw can reach it.
  m_Count = static_cast<int32_t>(m_Words.size());
  m_Words.emplace_back();
  NextWord();
}

std::vector<WordPair> clsWord::LoadWords(const std::string& path) {
  // With an error code exists() does not throw; a path that cannot be examined is reported as not
  // found.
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
    // Draws until the index changes. With 3 pairs and previous 0, a draw of 0.0 gives 0 and is
    // repeated, then 0.7 gives 2.1, cut to 2. m_Index starts at 0, so the constructor's draw never
    // picks the first pair.
    do {
      const double r = static_cast<double>(m_Random());
      m_Index = static_cast<int32_t>(r * m_Count);
      if (m_Index >= m_Count) m_Index = m_Count - 1;
      if (m_Index < 0) m_Index = 0;
    } while (m_Index == previous);
  }
  m_Cursor = 1;
  StartWord();
  return m_Words[m_Index].Yomi;
}

void clsWord::TypeAnySpelling(const SpellingPreferences& preferences) {
  // The word in play starts over, since keys already typed were matched under the old rules.
  m_AnySpelling = std::make_unique<AnySpelling>(AnySpelling{preferences, {}});
  m_Cursor = 1;
  StartWord();
}

void clsWord::TypeKana() {
  m_Kana = std::make_unique<KanaTyping>();
  m_Cursor = 1;
  StartWord();
}

void clsWord::ChooseWith(std::unique_ptr<WordChooser> chooser) {
  m_Chooser = std::move(chooser);
  // Null brings back the uniform draw and leaves the word in play as it is.
  if (!m_Chooser) return;
  m_Index = std::clamp(m_Chooser->Next(Pairs(), -1), 0, m_Count - 1);
  m_Cursor = 1;
  StartWord();
}

void clsWord::StartWord() {
  // Cleared first, because the early returns below must not leave the previous word's state
  // behind.
  m_Spelled = false;
  m_InKana = false;
  m_LetterKana.clear();
  if (m_Kana) {
    m_InKana = KanaTypingOf(m_Words[static_cast<size_t>(m_Index)], *m_Kana);
    // A word that cannot be typed in kana falls through to any spelling, if that is set, or to
    // typing as written.
    if (m_InKana) return;
  }
  if (!m_AnySpelling) {
    FindLetterKana();
    return;
  }
  const WordPair& pair = m_Words[static_cast<size_t>(m_Index)];
  std::vector<const KanaEntry*>& units = m_AnySpelling->units;
  units.clear();
  if (HoldsKanaOrKanji(pair.Word)) {
    if (auto parsed = TypingUnits(pair.Yomi)) units = std::move(*parsed);
  }
  m_Spelled = !units.empty();
  if (m_Spelled) m_Matcher.Start(units, m_AnySpelling->preferences);
}

// The kana of each letter of a reading typed as written: the kana an IME composes from it.
void clsWord::FindLetterKana() {
  const WordPair& pair = m_Words[static_cast<size_t>(m_Index)];
  if (!HoldsKanaOrKanji(pair.Word)) return;
  const auto units = ParseReading(pair.Yomi);
  if (!units) return;
  // One entry per letter, so that the cursor indexes it directly: "kitte" gives き き っ て て. The
  // views outlive units, so the kana text must too.
  m_LetterKana.reserve(pair.Yomi.size());
  for (const KanaUnit& unit : *units)
    m_LetterKana.insert(m_LetterKana.end(), unit.spelling.size(), unit.kana());
}

std::string_view clsWord::ExpectedKana() const {
  if (m_InKana) return m_Kana->steps[static_cast<size_t>(m_Cursor - 1)].unit;
  if (m_Spelled)
    return m_Matcher.Finished() ? std::string_view()
                                : m_AnySpelling->units[m_Matcher.NextKeyUnit()]->kana;
  const size_t at = static_cast<size_t>(m_Cursor - 1);
  return at < m_LetterKana.size() ? m_LetterKana[at] : std::string_view();
}

const std::string& clsWord::ShownYomi() const {
  if (m_InKana) return m_Kana->shown;
  return m_Spelled ? m_Matcher.Shown() : m_Words[m_Index].Yomi;
}

KeyStroke clsWord::NextStroke() const {
  if (!m_InKana) return {};
  return m_Kana->steps[static_cast<size_t>(m_Cursor - 1)].stroke;
}

bool clsWord::IsOkeyKey(PressedKey key) {
  if (!m_InKana) return false;
  const KeyStroke expected = NextStroke();
  if (expected.key->index != key.index || (expected.shift != kNoShift) != key.shift) return false;
  // Taken before the cursor moves; afterwards it would be the kana of the next stroke or the next
  // word.
  m_LastKana = ExpectedKana();
  ++m_Cursor;
  if (m_Cursor > static_cast<int32_t>(m_Kana->steps.size())) NextWord();
  return true;
}

int32_t clsWord::KanaTyped() const {
  if (!m_InKana || m_Cursor == 1) return 0;
  // The last stroke pressed is at m_Cursor - 2. For がっこう, after the first stroke the cursor is 2
  // and steps[0] says 0; after the mark it is 3 and steps[1] says 1.
  return m_Kana->steps[static_cast<size_t>(m_Cursor - 2)].kanaDone;
}

bool clsWord::IsOkey(std::string_view strKey) {
  if (m_InKana) return false;  // typed by the keys' places
  if (m_Spelled) {
    if (strKey.size() != 1 || !m_Matcher.Type(strKey[0])) return false;
    m_LastKana = m_AnySpelling->units[m_Matcher.LastKeyUnit()]->kana;
    ++m_Cursor;
    // The matcher decides the end, since the number of keys depends on the spelling chosen.
    if (m_Matcher.Finished()) NextWord();
    return true;
  }
  const std::string expected = GetChar();
  // Without the empty check, an empty strKey would match an empty expected character.
  if (expected.empty() || strKey != expected) return false;
  m_LastKana = ExpectedKana();
  ++m_Cursor;
  if (m_Cursor > CharCount(m_Words[m_Index].Yomi)) NextWord();
  return true;
}

std::string clsWord::GetChar() const {
  // Goes by finished kana, not strokes, so が stays current until its mark is typed.
  if (m_InKana) return CharAt(m_Kana->shown, KanaTyped() + 1);
  if (m_Spelled) {
    const std::string& shown = m_Matcher.Shown();
    const size_t at = static_cast<size_t>(m_Cursor - 1);
    return at < shown.size() ? std::string(1, shown[at]) : std::string();
  }
  return CharAt(m_Words[m_Index].Yomi, m_Cursor);
}

}  // namespace orvanta
