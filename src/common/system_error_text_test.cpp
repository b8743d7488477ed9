/*
 * Runs both overloads over a table of errno values and compares the exact text, then takes the two
 * ways past the table: a value without Japanese text and an error of a foreign category.
 */
#include "common/system_error_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <future>

namespace orvanta {
namespace {

TEST(SystemErrorText, TheCommonReasonsInJapaneseTheOthersAsTheSystemSaysThem) {
  const struct {
    int error;
    const char* text;
  } cases[] = {
      {ENOENT, "ファイルかフォルダーがありません"},
      {EACCES, "アクセスする権限がありません"},
      {EPERM, "アクセスする権限がありません"},
      {ENOSPC, "ディスクに空きがありません"},
      {EDQUOT, "ディスクの使用量の上限に達しています"},
      {EROFS, "読み取り専用のファイルシステムです"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SystemErrorText(c.error), c.text) << c.error;
    EXPECT_EQ(SystemErrorText(std::error_code(c.error, std::generic_category())), c.text);
    EXPECT_EQ(SystemErrorText(std::error_code(c.error, std::system_category())), c.text);
  }
  EXPECT_EQ(SystemErrorText(EMLINK),
            "システムエラー " + std::to_string(EMLINK) + ": " + std::strerror(EMLINK));
  // std::future_errc has a category of its own, so its number must not be looked up as an errno
  // value.
  const std::error_code other = std::make_error_code(std::future_errc::no_state);
  EXPECT_EQ(SystemErrorText(other), other.message());
}

}  // namespace
}  // namespace orvanta
