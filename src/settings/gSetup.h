// gSetup: the one settings object of the program, created at its first use from
// SettingsFilePath() ("Mirelda.ini" beside the program unless the program is installed).
#pragma once

#include <memory>
#include <string>

#include "settings/clsSetup.h"

namespace orvanta {

class SetupRef {
 public:
  clsSetup* operator->() { return &Get(); }
  clsSetup& operator*() { return Get(); }
  clsSetup& Get();
  // Drops the object so that the next use reads the settings file again (tests only).
  void Reset() { m_Setup.reset(); }

 private:
  std::unique_ptr<clsSetup> m_Setup;
};

extern SetupRef gSetup;

// WordsFilePath of gSetup's Difficulty; creates gSetup if it does not exist yet.
std::string WordsFilePath();

}  // namespace orvanta
