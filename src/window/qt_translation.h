// The texts of Qt's own standard dialogs (the buttons of the name prompt, the colour chooser)
// in Japanese like every other text of the program, whatever the system's locale.
#pragma once

namespace orvanta {

// Loads Qt's Japanese translation from the system's Qt translations folder and installs it
// in the application; false when it is not there, and the dialogs keep Qt's English texts.
bool InstallQtJapanese();

}  // namespace orvanta
