// Rewriting a words file so that every reading in it uses the chosen romaji variants.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "romaji/romaji_variants.h"

namespace orvanta {

// The text of a words file with its readings rewritten: display lines copied, a reading equal
// to its display line or of a display line all in printable ASCII (Latin text, typed as it
// stands but for its punctuation) copied, every other reading put through the replacements, unless
// that would make a reading that can be typed too long (ReadingFault); every line ends in CR LF.
// Throws WordsFileError naming `name` when the last display line has no reading line.
std::string RewriteWordsText(std::string_view text,
                             const std::vector<VariantReplacement>& replacements,
                             const std::string& name);

// Rewrites the words file at `path` with the chosen variants (one per variant entry; a
// variant that is none of its entry's alternatives counts as the entry's initial variant).
// The file is read, rewritten and replaced while holding the lock of its folder's writers
// (UpdateFileAtomically), so that words another writer saves meanwhile are rewritten, not lost.
// The new content goes to the temporary file "<file>.temp" beside the words file (a leftover
// of that name is replaced), is flushed and renamed over the words file, keeping its encoding
// and mode; a words file reached through a link is replaced where the link points. A words
// file without write permission is not replaced. When the file is missing, cannot be
// read, ends in a display line without reading or cannot be replaced, it is left as it was
// and WordsFileError names the file and the reason.
void RewriteWordsFile(const std::string& path, const std::vector<std::string>& chosen);

}  // namespace orvanta
