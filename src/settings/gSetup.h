// gSetup: the one settings object of the program, created at its first use from
// SettingsFilePath() (the settings file beside the program unless the program is installed).
// Only the program's main() uses it; everything else is handed the clsSetup it works on.
#pragma once

#include <memory>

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

}  // namespace orvanta
