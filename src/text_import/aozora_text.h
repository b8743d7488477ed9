// Texts in the mark-up of the free library of Japanese literature: ruby 漢字《かんじ》 (with ｜
// where the base does not start a run of one kind of character), notes ［＃…］, Latin letters
// with accents 〔cafe'〕, a header (title, author, the block that explains the mark-up between
// lines of hyphens) and a colophon from the line 底本：… on.
#pragma once

#include <string_view>

#include "text_import/reader_text.h"

namespace orvanta {

// True when the text holds that mark-up: a note ［＃…］, a ruby of kana after a base, the
// header's explanation of the mark-up or a colophon.
bool HoldsAozoraMarkUp(std::string_view text);

// The text as its reader sees it; pure. Ruby gives the reading of its base (when it is kana);
// notes, the header and the colophon are dropped, their lines left empty so that every line
// keeps its number. A ※ with a note naming a code point becomes that character; one with a
// note that only describes it stays and is listed in `unknown`. Accents compose with their
// letters, ／＼ is the long repeat mark 〳〵. A 《 or ［＃ without its end on the line is
// mark-up no longer: the rest of the line is taken as it stands, with a warning.
ReaderText ReadAozoraText(std::string_view text);

}  // namespace orvanta
