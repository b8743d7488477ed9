/*
 * Words the two messages about the settings file and decides which one the player can get. If
 * ReadError is empty, the handler from WarnOnceOnWriteError is installed; otherwise the read
 * message is shown at once and later write failures meet an empty handler.
 */
#include "window/settings_warning.h"

#include <memory>

namespace orvanta {

namespace {

// The reason as the file functions give it, without the path they put before it: the message
// names the file on a line of its own.
QString Why(const std::string& path, const std::string& why) {
  // With path "a.ini", "a.ini: denied" becomes "denied"; a reason without that prefix, even a
  // shorter one, passes unchanged.
  const std::string prefix = path + ": ";
  return QString::fromStdString(
      why.compare(0, prefix.size(), prefix) == 0 ? why.substr(prefix.size()) : why);
}

}  // namespace

QString SettingsWriteWarningText(const std::string& path, const std::string& why) {
  // One arg call fills both markers, so a "%2" inside the path stays as it is.
  return QStringLiteral(
             "設定ファイルに書き込めません。\n%1\n(%2)\n\n"
             "変更した設定とハイスコアはこのまま使えますが、終了すると失われます。"
             "このファイルとフォルダーに書き込めるか、ディスクに空きがあるか確かめてください。")
      .arg(QString::fromStdString(path), Why(path, why));
}

QString SettingsReadWarningText(const std::string& path, const std::string& why) {
  return QStringLiteral(
             "設定ファイルを読めません。\n%1\n(%2)\n\n"
             "既定の設定で始めます。このファイルは書き換えないので、変更した設定とハイスコアは"
             "終了すると失われます。ファイルを直すか、名前を変えてから起動し直してください"
             "（新しい設定ファイルが作られます）。")
      .arg(QString::fromStdString(path), Why(path, why));
}

void WarnOnceAboutSettings(clsSetup& setup, std::function<void(const QString&)> show) {
  if (setup.ReadError().empty()) {
    setup.SetWriteErrorHandler(WarnOnceOnWriteError(std::move(show)));
    return;
  }
  show(SettingsReadWarningText(setup.Path(), setup.ReadError()));
  setup.SetWriteErrorHandler([](const std::string&, const std::string&) {});
}

clsSetup::WriteErrorHandler WarnOnceOnWriteError(std::function<void(const QString&)> show) {
  // Copies of the handler share this flag, and it is set before show runs, so a write failing
  // meanwhile gives no second message.
  auto told = std::make_shared<bool>(false);
  return [told, show = std::move(show)](const std::string& path, const std::string& why) {
    if (*told) return;
    *told = true;
    show(SettingsWriteWarningText(path, why));
  };
}

}  // namespace orvanta
