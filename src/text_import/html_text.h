// Web pages: the text a browser shows of a page, its ruby (<ruby>漢字<rt>かんじ</rt></ruby>) giving
// the readings of the words it stands over.
#pragma once

#include <string_view>

#include "text_import/reader_text.h"

namespace orvanta {

// True when the text is a web page by its file's name (.html, .htm, .xhtml) or by its start
// (<!DOCTYPE html, <html, an XHTML declaration).
bool IsWebPage(std::string_view text, std::string_view fileName);

// The text a browser shows of the page; pure. Tags are dropped, with a line break for those
// that start a block (<p>, <br>, <div>, <li>, ...); the head's title, scripts, styles and
// comments are no text; character references (&amp;, &#x5B57;) are their characters; blanks
// run together as a browser runs them, and a line end between two Japanese characters is
// dropped. Ruby of kana gives the reading of its base; <rp> and annotations that are no reading
// are dropped. A page of the free library of Japanese literature keeps only its work: the
// blocks of its title, its explanation of the mark-up and its colophon are dropped, and so are
// its notes; its pictures of characters the page could not hold become those characters when
// their description names one. fileLines give the page's lines.
ReaderText ReadHtmlText(std::string_view page);

}  // namespace orvanta
