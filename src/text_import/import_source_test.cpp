/*
 * Runs the importer on short byte strings in several encodings, on input it must refuse, and on
 * paths in a temporary folder. Refusals are judged by a fragment of the message, so the rest of
 * the wording may change freely.
 */
#include "text_import/import_source.h"

#include <gtest/gtest.h>

#include "common/testing/temp_dir.h"
#include "text_import/import_error.h"

namespace orvanta {
namespace {

using testing::TempDir;
using testing::WriteBytes;

TEST(ImportSource, ReadsEveryEncodingAJapaneseTextComesIn) {
  const std::string expected = "猫はA1\r\n";
  for (const std::string& bytes : {
           // The UTF-16 strings state their length, 14 bytes for the mark and six characters,
           // because the constructor would otherwise stop at the first NUL.
           std::string("猫はＡ１\r\n"), std::string("\xEF\xBB\xBF猫はＡ１\r\n"),
           std::string("\xFF\xFE\x2B\x73\x6F\x30\x21\xFF\x11\xFF\x0D\x00\x0A\x00", 14),
           std::string("\xFE\xFF\x73\x2B\x30\x6F\xFF\x21\xFF\x11\x00\x0D\x00\x0A", 14),
           std::string("\x94\x4c\x82\xcd\x82\x60\x82\x50\r\n"),  // Shift-JIS
       }) {
    EXPECT_EQ(DecodeImportText(bytes, "t.txt"), expected);
  }
  // Half-width katakana are Japanese too.
  EXPECT_EQ(DecodeImportText("ﾃﾞｰﾀ", "t.txt"), "ﾃﾞｰﾀ");
}

TEST(ImportSource, RefusesWhatHoldsNothingToTypeWithAMessageNamingTheFile) {
  // The two binary cases take different paths: the one with NULs goes through the UTF-16 guess,
  // while abc with 01 and 02 is caught by the scan for control characters. The first literal is
  // split before abc, whose letters would otherwise be read as more digits of the hex escape.
  struct Case {
    std::string bytes;
    std::string says;
  } cases[] = {
      {"", "空"},
      {" \r\n\t\r\n", "空"},
      {std::string("PK\x03\x04\x00\x00"
                   "abc",
                   9),
       "バイナリ"},
      {"abc\x01\x02", "バイナリ"},
      {"123 !?。、「」", "英字もありません"},
      {"\xFF\xFE\x2B", "UTF-16"},  // an odd byte left over
      {"\x81\x20", "Shift-JIS"},
      {std::string(kMaxImportBytes + 1, 'a'), "大きすぎ"},
  };
  for (const Case& c : cases) {
    try {
      DecodeImportText(c.bytes, "t.txt");
      // Reached only when nothing was thrown; it records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << c.says;
    } catch (const TextImportError& e) {
      const std::string what = e.what();
      EXPECT_TRUE(what.starts_with("t.txt: ")) << what;
      EXPECT_NE(what.find(c.says), std::string::npos) << what;
    }
  }
}

TEST(ImportSource, AFileThatIsGoneOrTooLargeIsRefusedWithoutReadingIt) {
  TempDir dir;
  EXPECT_THROW(ReadImportFile(dir.File("gone.txt")), TextImportError);
  EXPECT_THROW(ReadImportFile(dir.path()), TextImportError);  // a folder
  const std::string big = dir.File("big.txt");
  // Five times kMaxImportBytes, so clearly over the limit.
  WriteBytes(big, std::string(20 << 20, 'a'));
  try {
    ReadImportFile(big);
    FAIL();
  } catch (const TextImportError& e) {
    EXPECT_NE(std::string(e.what()).find("大きすぎ"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace orvanta
