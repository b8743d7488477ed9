#include "window/settings_warning.h"

#include <memory>

namespace orvanta {

QString SettingsWriteWarningText(const std::string& path, const std::string& why) {
  return QStringLiteral(
             "設定ファイルに書き込めません。\n%1\n(%2)\n\n"
             "変更した設定とハイスコアはこのまま使えますが、終了すると失われます。")
      .arg(QString::fromStdString(path), QString::fromStdString(why));
}

QString SettingsReadWarningText(const std::string& path, const std::string& why) {
  return QStringLiteral(
             "設定ファイルを読めません。\n%1\n(%2)\n\n"
             "既定の設定で始めます。このファイルは書き換えないので、変更した設定とハイスコアは"
             "終了すると失われます。")
      .arg(QString::fromStdString(path), QString::fromStdString(why));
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
  auto told = std::make_shared<bool>(false);
  return [told, show = std::move(show)](const std::string& path, const std::string& why) {
    if (*told) return;
    *told = true;
    show(SettingsWriteWarningText(path, why));
  };
}

}  // namespace orvanta
