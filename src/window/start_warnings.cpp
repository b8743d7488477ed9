/*
 * Builds the start-up warnings as strings and leaves showing them to the caller. The text on file
 * places runs from the problems through a paragraph for each flag set to the advice.
 */
#include "window/start_warnings.h"

namespace orvanta {

QString FilePlacesWarningText(const PreparedPlaces& prepared, const std::string& shippedDir) {
  QString text = QStringLiteral("プレイヤー用のファイルを用意できません。\n");
  for (const std::string& problem : prepared.problems) {
    text += QString::fromStdString(problem) + '\n';
  }
  if (prepared.shippedWords) {
    // The folder is filled in before the append, so a "%1" in a problem's text stays untouched.
    text += QStringLiteral("\n単語ファイルは配布されたものを読み取り専用で使います。\n%1\n")
                .arg(QString::fromStdString(shippedDir));
  }
  if (prepared.settingsNotKept) {
    text +=
        QStringLiteral("\n設定とハイスコアは保存されません。変更しても、終了すると失われます。\n");
  }
  return text + QStringLiteral(
                    "\nホームフォルダーに書き込めるか、ディスクに空きがあるか確かめてから"
                    "起動し直してください。");
}

QString FontWarningText(const std::vector<std::string>& packages) {
  QString names;
  // Each name brings its own leading space: packages a and b give "install a b".
  for (const std::string& package : packages) names += ' ' + QString::fromStdString(package);
  // The command and the last line are plain ASCII: readable where no font shows Japanese.
  return QStringLiteral(
             "日本語のフォントが見つかりません。文字が正しく表示されないことがあります。\n\n"
             "次のパッケージを入れてから起動し直してください。\n"
             "sudo apt install%1\n"
             "(Japanese fonts are missing: install the packages above.)")
      .arg(names);
}

}  // namespace orvanta
