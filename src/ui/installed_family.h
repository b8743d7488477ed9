// Which installed font family a window's font name stands for.
#pragma once

#include <QString>

namespace orvanta {

// The family itself when it has no substitutes (it is installed, or nothing stands in for it),
// else the first of its substitutes that is installed (QFont::insertSubstitutions), else the
// family unchanged, for the toolkit to replace.
//
// A font asked for by a name that is not installed makes the toolkit work out a whole list of
// fallback fonts for that name, per script, before it tries the substitutes; at start-up that
// cost more than everything else the window's fonts need. Asking for the stand-in by its own
// name gives the same face.
QString InstalledFamily(const QString& family);

}  // namespace orvanta
