// The dictionary's word list: what is taken from its files and in which order.
#include "course/dictionary_words.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <filesystem>
#include <vector>

#include "common/testing/temp_dir.h"

namespace orvanta {
namespace {

using testing::TempDir;

std::string EucJp(const std::string& utf8) {
  iconv_t cd = iconv_open("EUC-JP", "UTF-8");
  std::string out(utf8.size() * 2 + 4, '\0');
  char* in = const_cast<char*>(utf8.data());
  size_t inLeft = utf8.size(), outLeft = out.size();
  char* to = out.data();
  iconv(cd, &in, &inLeft, &to, &outLeft);
  iconv_close(cd);
  out.resize(out.size() - outLeft);
  return out;
}

void WriteCsv(const TempDir& dir, const std::string& name, const std::string& lines) {
  testing::WriteBytes(dir.File(name), EucJp(lines));
}

std::vector<std::string> Written(const CourseWordPool& pool) {
  std::vector<std::string> words;
  for (const CourseWord& w : pool.Words()) words.emplace_back(pool.Written(w));
  return words;
}

TEST(DictionaryWords, TakesCommonWordsInBaseFormsTheMostFrequentFirst) {
  TempDir dir;
  WriteCsv(dir, "Noun.csv",
           "学校,1285,1285,3000,名詞,一般,*,*,*,*,学校,ガッコウ,ガッコー\n"
           "研究所,1285,1285,-3955,名詞,一般,*,*,*,*,研究所,ケンキュウショ,ケンキューショ\n"
           "研究所,1285,1285,-4215,名詞,一般,*,*,*,*,研究所,ケンキュウジョ,ケンキュージョ\n"
           "綺,1285,1285,7622,名詞,一般,*,*,*,*,綺,アヤギヌ,アヤギヌ\n"          // too rare
           "ＣＤ,1285,1285,3000,名詞,一般,*,*,*,*,ＣＤ,シーディー,シーディー\n"  // no kana word
           "broken line\n"
           "ゴルフ,1285,1285,-228,名詞,一般,*,*,*,*,ゴルフ,ゴルフ,ゴルフ\r\n");
  WriteCsv(dir, "Verb.csv",
           "書く,772,772,5000,動詞,自立,*,*,五段・カ行イ音便,基本形,書く,カク,カク\n"
           "書か,773,773,5000,動詞,自立,*,*,五段・カ行イ音便,未然形,書く,カカ,カカ\n"
           "られる,619,619,5000,動詞,接尾,*,*,一段,基本形,られる,ラレル,ラレル\n");
  WriteCsv(dir, "Noun.name.csv",
           "山田,1291,1291,3000,名詞,固有名詞,人名,姓,*,*,山田,ヤマダ,ヤマダ\n");
  CourseWordPool pool;
  std::string why;
  ASSERT_TRUE(LoadDictionaryWords(dir.path(), pool, why)) << why;
  // Each file ranked alone: the nouns' first and the verbs' first come first, then the nouns'
  // last; a form other than the base form, a suffix and a name are left out.
  EXPECT_EQ(Written(pool), (std::vector<std::string>{"研究所", "書く", "ゴルフ", "学校"}));
  EXPECT_EQ(pool.Kana(pool.Words()[0]).size(), 5u);  // け ん きゅ う じょ: the frequent reading
  EXPECT_EQ(pool.Words()[0].Rank, 0);
  EXPECT_EQ(pool.Words()[3].Rank, 65535);
}

// Forty words of one cost (the default of words the dictionary hardly knows) come after a word
// of a cost of its own, though theirs is lower.
TEST(DictionaryWords, WordsOfADefaultCostComeLast) {
  TempDir dir;
  std::string nouns = "学校,1285,1285,5000,名詞,一般,*,*,*,*,学校,ガッコウ,ガッコー\n";
  const std::string kana = "アイウエオカキクケコ";
  for (int i = 0; i < 40; ++i) {
    const std::string word = kana.substr(static_cast<size_t>(i % 10) * 3, 3) +
                             kana.substr(static_cast<size_t>(i / 10) * 3, 3);
    nouns += word + ",1285,1285,3657,名詞,一般,*,*,*,*," + word + "," + word + "," + word + "\n";
  }
  WriteCsv(dir, "Noun.csv", nouns);
  CourseWordPool pool;
  std::string why;
  ASSERT_TRUE(LoadDictionaryWords(dir.path(), pool, why)) << why;
  ASSERT_EQ(pool.Size(), 41u);
  EXPECT_EQ(pool.Written(pool.Words()[0]), "学校");
}

TEST(DictionaryWords, AFolderWithoutTheListSaysSo) {
  TempDir dir;
  CourseWordPool pool;
  std::string why;
  EXPECT_FALSE(LoadDictionaryWords(dir.File("missing"), pool, why));
  EXPECT_NE(why.find("missing"), std::string::npos) << why;
  EXPECT_EQ(pool.Size(), 0u);
}

// The list as Debian installs it, where it is: tens of thousands of words.
TEST(DictionaryWords, TheInstalledListLoads) {
  if (!std::filesystem::exists(std::string(kDictionaryFolder) + "/Noun.csv"))
    GTEST_SKIP() << kDictionaryPackage << " is not installed";
  CourseWordPool pool;
  std::string why;
  ASSERT_TRUE(LoadDictionaryWords(kDictionaryFolder, pool, why)) << why;
  EXPECT_GT(pool.Size(), 50000u);
}

}  // namespace
}  // namespace orvanta
