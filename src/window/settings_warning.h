// Telling the player that the settings file cannot be read or written: once per run, naming
// the file; the game goes on with the settings it holds in memory.
#pragma once

#include <QString>
#include <functional>

#include "settings/clsSetup.h"

namespace orvanta {

// The text of the message for the file at path that failed for the reason why.
QString SettingsWriteWarningText(const std::string& path, const std::string& why);

// The text of the message for the existing settings file at path that could not be read at
// start-up for the reason why.
QString SettingsReadWarningText(const std::string& path, const std::string& why);

// Tells the player about the settings file once per run: at once when it could not be read
// (it is then not written either, and the failed writes are not told again), otherwise at its
// first failed write. Installs the write-error handler of setup.
void WarnOnceAboutSettings(clsSetup& setup, std::function<void(const QString&)> show);

// A write-error handler for clsSetup that passes the message to show on the first failure
// and ignores every later one.
clsSetup::WriteErrorHandler WarnOnceOnWriteError(std::function<void(const QString&)> show);

}  // namespace orvanta
