#include "settings/gSetup.h"

#include "common/file_places.h"
#include "common/modCommon.h"

namespace orvanta {

SetupRef gSetup;

clsSetup& SetupRef::Get() {
  if (!m_Setup) m_Setup = std::make_unique<clsSetup>(SettingsFilePath());
  return *m_Setup;
}

std::string WordsFilePath() { return WordsFilePath(gSetup->Difficulty()); }

}  // namespace orvanta
