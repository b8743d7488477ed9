// Telling the player that the settings file cannot be written: once per run, naming the
// file; the game goes on with the settings it holds in memory.
#pragma once

#include <QString>
#include <functional>

#include "settings/clsSetup.h"

namespace orvanta {

// The text of the message for the file at path that failed for the reason why.
QString SettingsWriteWarningText(const std::string& path, const std::string& why);

// A write-error handler for clsSetup that passes the message to show on the first failure
// and ignores every later one.
clsSetup::WriteErrorHandler WarnOnceOnWriteError(std::function<void(const QString&)> show);

}  // namespace orvanta
