/*
 * Replaces each letter and mark pair of an ASCII text by its accented letter, and builds the plain
 * letters to type alongside. ComposeAccents first checks the whole text, then walks it from left
 * to right, looking up kAccents at each position and copying whatever has no entry. Both results
 * grow in step, but their lengths may differ.
 */
#include "text_import/latin_accents.h"

#include <array>

#include "common/utf8.h"

namespace orvanta {
namespace {

struct Accent {
  std::string_view written;  // letters, then the mark
  std::string_view letter;   // the composed letter
  std::string_view typed;    // its letters without the accent
};

// Longest first where one is the start of another (ae& before a&).
constexpr std::array<Accent, 76> kAccents = {{
    {"ae&", "æ", "ae"}, {"AE&", "Æ", "AE"}, {"oe&", "œ", "oe"}, {"OE&", "Œ", "OE"},
    {"s&", "ß", "ss"},  {"a&", "å", "a"},   {"A&", "Å", "A"},   {"!@", "¡", "!"},
    {"?@", "¿", "?"},   {"a`", "à", "a"},   {"e`", "è", "e"},   {"i`", "ì", "i"},
    {"o`", "ò", "o"},   {"u`", "ù", "u"},   {"A`", "À", "A"},   {"E`", "È", "E"},
    {"I`", "Ì", "I"},   {"O`", "Ò", "O"},   {"U`", "Ù", "U"},   {"a'", "á", "a"},
    {"e'", "é", "e"},   {"i'", "í", "i"},   {"o'", "ó", "o"},   {"u'", "ú", "u"},
    {"y'", "ý", "y"},   {"A'", "Á", "A"},   {"E'", "É", "E"},   {"I'", "Í", "I"},
    {"O'", "Ó", "O"},   {"U'", "Ú", "U"},   {"Y'", "Ý", "Y"},   {"a^", "â", "a"},
    {"e^", "ê", "e"},   {"i^", "î", "i"},   {"o^", "ô", "o"},   {"u^", "û", "u"},
    {"A^", "Â", "A"},   {"E^", "Ê", "E"},   {"I^", "Î", "I"},   {"O^", "Ô", "O"},
    {"U^", "Û", "U"},   {"a:", "ä", "a"},   {"e:", "ë", "e"},   {"i:", "ï", "i"},
    {"o:", "ö", "o"},   {"u:", "ü", "u"},   {"y:", "ÿ", "y"},   {"A:", "Ä", "A"},
    {"E:", "Ë", "E"},   {"I:", "Ï", "I"},   {"O:", "Ö", "O"},   {"U:", "Ü", "U"},
    {"a~", "ã", "a"},   {"n~", "ñ", "n"},   {"o~", "õ", "o"},   {"A~", "Ã", "A"},
    {"N~", "Ñ", "N"},   {"O~", "Õ", "O"},   {"c,", "ç", "c"},   {"C,", "Ç", "C"},
    {"o/", "ø", "o"},   {"O/", "Ø", "O"},   {"a_", "ā", "a"},   {"e_", "ē", "e"},
    {"i_", "ī", "i"},   {"o_", "ō", "o"},   {"u_", "ū", "u"},   {"A_", "Ā", "A"},
    {"E_", "Ē", "E"},   {"I_", "Ī", "I"},   {"O_", "Ō", "O"},   {"U_", "Ū", "U"},
    {"Y:", "Ÿ", "Y"},   {"l/", "ł", "l"},   {"L/", "Ł", "L"},   {"i~", "ĩ", "i"},
}};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::optional<AccentedLatin> ComposeAccents(std::string_view text) {
  bool letter = false;
  for (const char c : text) {
    // One byte outside printable ASCII rejects the whole text. The loop below relies on this: each
    // byte is a whole character, so it can advance by one without cutting a UTF-8 sequence.
    if (!IsPrintableAscii(c)) return std::nullopt;
    letter = letter || IsLetter(c);
  }
  // Covers empty text as well, and text such as "123" or "!@" alone, although the latter has an
  // entry in the table.
  if (!letter) return std::nullopt;
  AccentedLatin out;
  for (size_t at = 0; at < text.size();) {
    const Accent* found = nullptr;
    for (const Accent& a : kAccents) {
      // Only the characters at the current position decide, not the word around them: in "fac,ade"
      // the comma makes ç, while a comma after a letter without such an entry stays a comma.
      if (text.substr(at).starts_with(a.written)) {
        found = &a;
        break;
      }
    }
    if (found) {
      out.text += found->letter;
      // The typed form may be longer than what is shown: "s&" shows one letter, ß, and adds two,
      // "ss".
      out.letters += found->typed;
      // Skips the mark together with its letter, so the mark is neither copied nor matched again.
      at += found->written.size();
    } else {
      // Blanks, punctuation and unmarked letters go into both results alike, so the player types
      // them as shown.
      out.text += text[at];
      out.letters += text[at];
      ++at;
    }
  }
  return out;
}

}  // namespace orvanta
