// Why the system refused a file operation, as the player reads it in a message: the common
// reasons in Japanese. Every message that names a system error takes its text from here.
#pragma once

#include <string>
#include <system_error>

namespace orvanta {

// The reason an errno value names: in Japanese for the common ones (a missing file or folder,
// no permission, a full disk, a read-only file system, ...); for the others the system's own
// text with its number, so that nothing is lost.
std::string SystemErrorText(int error);

// The same for an error of the standard library (std::filesystem) or the system; an error of
// another kind keeps its own message.
std::string SystemErrorText(const std::error_code& error);

}  // namespace orvanta
