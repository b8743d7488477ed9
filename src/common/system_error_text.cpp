/*
 * Turns an errno value into the reason shown in a message through one switch, with a numbered
 * fallback for values without a case. The std::error_code overload passes its value to that switch
 * only when the category says it is an errno value.
 */
#include "common/system_error_text.h"

#include <cerrno>
#include <cstring>

namespace orvanta {

std::string SystemErrorText(int error) {
  switch (error) {
    case ENOENT:
      return "ファイルかフォルダーがありません";
    case ENOTDIR:
      return "パスの途中にフォルダーでないものがあります";
    case EACCES:
    case EPERM:
      return "アクセスする権限がありません";
    case ENOSPC:
      return "ディスクに空きがありません";
    case EDQUOT:
      return "ディスクの使用量の上限に達しています";
    case EROFS:
      return "読み取り専用のファイルシステムです";
    case EISDIR:
      return "フォルダーです";
    case EEXIST:
      return "同じ名前のものがもうあります";
    case ENOTEMPTY:
      return "フォルダーが空ではありません";
    case EBUSY:
    case ETXTBSY:
      return "ほかのプログラムが使っています";
    case EIO:
      return "ディスクの読み書きに失敗しました";
    case ENAMETOOLONG:
      return "ファイル名が長すぎます";
    case ELOOP:
      return "シンボリックリンクが多すぎるか、輪になっています";
    case EMFILE:
    case ENFILE:
      return "開いているファイルが多すぎます";
    case ENOMEM:
      return "メモリーが足りません";
    case EFBIG:
      return "ファイルが大きすぎます";
    case EXDEV:
      return "別のファイルシステムへは移せません";
    default:
      return "システムエラー " + std::to_string(error) + ": " + std::strerror(error);
  }
}

std::string SystemErrorText(const std::error_code& error) {
  // The same number can mean different things in different categories, so the value alone is not
  // enough. On POSIX systems both of these categories use errno values.
  if (error.category() == std::generic_category() || error.category() == std::system_category()) {
    return SystemErrorText(error.value());
  }
  return error.message();
}

}  // namespace orvanta
