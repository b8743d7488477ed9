/*
 * Makes the settings object on the first Get() and keeps it.
 */
#include "settings/gSetup.h"

#include "common/file_places.h"

namespace orvanta {

SetupRef gSetup;

clsSetup& SetupRef::Get() {
  if (!m_Setup) m_Setup = std::make_unique<clsSetup>(SettingsFilePath());
  return *m_Setup;
}

}  // namespace orvanta
