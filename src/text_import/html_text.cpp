#include "text_import/html_text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "common/utf8.h"
#include "text_import/gaiji.h"
#include "text_import/kana_text.h"

namespace orvanta {
namespace {

constexpr std::string_view kUnknownMark = "※";

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string LowerAscii(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), Lower);
  return out;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (Lower(text[i]) != prefix[i]) return false;
  }
  return true;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsBlankByte(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

template <size_t N>
bool Holds(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Elements whose content is no text of the page; the parser looks for nothing but their end.
constexpr std::array<std::string_view, 9> kRawText = {
    "script", "style", "title", "textarea", "iframe", "noscript", "xmp", "noembed", "noframes"};
// Elements whose content is not shown as text.
constexpr std::array<std::string_view, 4> kHidden = {"template", "svg", "math", "select"};
// Elements that start and end a block: a line of their own.
constexpr std::array<std::string_view, 42> kBlocks = {
    "address",  "article",    "aside",  "blockquote", "br",     "caption", "center",
    "dd",       "details",    "dialog", "dir",        "div",    "dl",      "dt",
    "fieldset", "figcaption", "figure", "footer",     "form",   "h1",      "h2",
    "h3",       "h4",         "h5",     "h6",         "header", "hgroup",  "hr",
    "li",       "main",       "menu",   "nav",        "ol",     "p",       "pre",
    "section",  "summary",    "table",  "tr",         "ul",     "body",    "html"};
// Elements that never have an end tag.
constexpr std::array<std::string_view, 14> kVoid = {"area",  "base",   "br",    "col",  "embed",
                                                    "hr",    "img",    "input", "link", "meta",
                                                    "param", "source", "track", "wbr"};
// The blocks of a page of the free library of Japanese literature that are not the work.
constexpr std::array<std::string_view, 4> kLibraryAside = {
    "metadata", "bibliographical_information", "notation_notes", "notes"};

struct Entity {
  std::string_view name;
  std::string_view text;
};
constexpr std::array<Entity, 37> kEntities = {{
    {"amp", "&"},    {"lt", "<"},
    {"gt", ">"},     {"quot", "\""},
    {"apos", "'"},   {"nbsp", " "},
    {"ensp", " "},   {"emsp", " "},
    {"thinsp", " "}, {"ideographicspace", "\u3000"},
    {"hellip", "…"}, {"mdash", "—"},
    {"ndash", "–"},  {"lsquo", "‘"},
    {"rsquo", "’"},  {"ldquo", "“"},
    {"rdquo", "”"},  {"laquo", "«"},
    {"raquo", "»"},  {"middot", "·"},
    {"bull", "•"},   {"copy", "©"},
    {"reg", "®"},    {"trade", "™"},
    {"yen", "¥"},    {"times", "×"},
    {"divide", "÷"}, {"deg", "°"},
    {"plusmn", "±"}, {"sect", "§"},
    {"para", "¶"},   {"shy", ""},
    {"zwj", ""},     {"zwnj", ""},
    {"lrm", ""},     {"rlm", ""},
    {"minus", "−"},
}};

// The character reference at `at` (which holds &) and its end; nothing when it is none, so that
// the & is text.
std::optional<std::string> Reference(std::string_view page, size_t& at) {
  const size_t semicolon = page.find(';', at + 1);
  if (semicolon == std::string_view::npos || semicolon - at > 32) return std::nullopt;
  const std::string_view name = page.substr(at + 1, semicolon - at - 1);
  std::string text;
  if (name.starts_with('#')) {
    const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
    const std::string_view digits = name.substr(hex ? 2 : 1);
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    char32_t value = 0;
    for (const char c : digits) {
      const int d = HexDigitValue(c);
      if (d < 0 || d >= (hex ? 16 : 10)) return std::nullopt;
      value = value * (hex ? 16 : 10) + static_cast<char32_t>(d);
    }
    // A control character or no character at all is shown as the replacement character.
    text = IsUsableCodePoint(value) ? CodePointToUtf8(value) : "\uFFFD";
    if (value == '\t' || value == '\n' || value == '\r') text = " ";
  } else {
    const auto* e = std::find_if(kEntities.begin(), kEntities.end(),
                                 [name](const Entity& x) { return x.name == name; });
    if (e == kEntities.end()) return std::nullopt;
    text = e->text;
  }
  at = semicolon + 1;
  return text;
}

std::string DecodeReferences(std::string_view text) {
  std::string out;
  for (size_t at = 0; at < text.size();) {
    if (text[at] == '&') {
      if (std::optional<std::string> r = Reference(text, at)) {
        out += *r;
        continue;
      }
    }
    out += text[at++];
  }
  return out;
}

// Japanese characters, between which a line end of the page shows as nothing.
bool IsWide(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

std::string_view TrimmedBlanks(std::string_view text) {
  while (!text.empty() && IsBlankByte(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlankByte(text.back())) text.remove_suffix(1);
  return text;
}

struct Tag {
  size_t begin = 0;  // its <
  std::string name;  // lower case
  bool closing = false;
  bool selfClosing = false;
  std::string classes;  // the class attribute, references decoded
  std::string alt;
  size_t end = 0;  // just after its >
};

// Where a tag could end: the last > of the page and its last quotes. A tag that would reach
// beyond them is none, found so without searching the rest of the page again.
struct TagLimits {
  explicit TagLimits(std::string_view page)
      : lastGt(page.rfind('>')), lastDouble(page.rfind('"')), lastSingle(page.rfind('\'')) {}
  size_t lastGt, lastDouble, lastSingle;
};

// The tag that starts at `at` (which holds <), or nothing when the < starts none.
std::optional<Tag> ReadTag(std::string_view page, size_t at, const TagLimits& limits) {
  if (limits.lastGt == std::string_view::npos || at > limits.lastGt) return std::nullopt;
  Tag tag;
  tag.begin = at;
  size_t p = at + 1;
  if (p < page.size() && page[p] == '/') {
    tag.closing = true;
    ++p;
  }
  if (p >= page.size() || !IsAsciiLetter(page[p])) return std::nullopt;
  const size_t nameStart = p;
  while (p < page.size() && !IsBlankByte(page[p]) && page[p] != '>' && page[p] != '/') ++p;
  tag.name = LowerAscii(page.substr(nameStart, p - nameStart));
  for (;;) {
    while (p < page.size() && (IsBlankByte(page[p]) || page[p] == '/')) {
      if (page[p] == '/' && p + 1 < page.size() && page[p + 1] == '>') tag.selfClosing = true;
      ++p;
    }
    if (p >= page.size() || p > limits.lastGt) return std::nullopt;
    if (page[p] == '>') {
      tag.end = p + 1;
      return tag;
    }
    const size_t attrStart = p;
    while (p < page.size() && !IsBlankByte(page[p]) && page[p] != '>' && page[p] != '=' &&
           page[p] != '/') {
      ++p;
    }
    const std::string attr = LowerAscii(page.substr(attrStart, p - attrStart));
    if (p == attrStart) ++p;  // a stray = or quote
    while (p < page.size() && IsBlankByte(page[p])) ++p;
    std::string_view value;
    if (p < page.size() && page[p] == '=') {
      ++p;
      while (p < page.size() && IsBlankByte(page[p])) ++p;
      if (p < page.size() && (page[p] == '"' || page[p] == '\'')) {
        const size_t last = page[p] == '"' ? limits.lastDouble : limits.lastSingle;
        if (p >= last) return std::nullopt;
        const size_t close = page.find(page[p], p + 1);
        if (close == std::string_view::npos) return std::nullopt;
        value = page.substr(p + 1, close - p - 1);
        p = close + 1;
      } else {
        const size_t start = p;
        while (p < page.size() && !IsBlankByte(page[p]) && page[p] != '>') ++p;
        value = page.substr(start, p - start);
      }
    }
    if (attr == "class") tag.classes = DecodeReferences(value);
    if (attr == "alt") tag.alt = DecodeReferences(value);
  }
}

bool HasClass(const std::string& classes, std::string_view name) {
  for (size_t at = 0; at < classes.size();) {
    while (at < classes.size() && IsBlankByte(classes[at])) ++at;
    size_t end = at;
    while (end < classes.size() && !IsBlankByte(classes[end])) ++end;
    if (std::string_view(classes).substr(at, end - at) == name) return true;
    at = end;
  }
  return false;
}

class PageReader {
 public:
  explicit PageReader(std::string_view page)
      : m_Page(page), m_Limits(page), m_Library(page.find("main_text") != std::string_view::npos) {}

  ReaderText Read() {
    m_Out.text.reserve(m_Page.size());
    size_t at = 0;
    while (at < m_Page.size()) {
      const std::string_view rest = m_Page.substr(at);
      if (rest.starts_with("<!--")) {
        const size_t end = m_Page.find("-->", at + 4);
        at = end == std::string_view::npos ? m_Page.size() : end + 3;
      } else if (rest.starts_with("<![CDATA[")) {
        const size_t end = m_Page.find("]]>", at + 9);
        const size_t stop = end == std::string_view::npos ? m_Page.size() : end;
        Text(m_Page.substr(at + 9, stop - at - 9), at + 9, false);
        at = end == std::string_view::npos ? m_Page.size() : end + 3;
      } else if (rest.starts_with("<!") || rest.starts_with("<?")) {
        const size_t end = m_Page.find('>', at);
        at = end == std::string_view::npos ? m_Page.size() : end + 1;
      } else if (rest.starts_with('<')) {
        if (const std::optional<Tag> tag = ReadTag(m_Page, at, m_Limits)) {
          at = OnTag(*tag);
        } else {
          Text("<", at, false);
          ++at;
        }
      } else {
        const size_t next = std::min(m_Page.find('<', at), m_Page.size());
        Text(m_Page.substr(at, next - at), at, true);
        at = next;
      }
    }
    Break();
    return std::move(m_Out);
  }

 private:
  // Handles a tag; returns where reading goes on.
  size_t OnTag(const Tag& tag) {
    const std::string& name = tag.name;
    if (!tag.closing && Holds(kRawText, name)) return RawTextEnd(name, tag.end);
    if (m_Hidden > 0) {
      // Inside what is not shown only the tags of the same name count.
      if (name == m_HiddenName && !tag.selfClosing) m_Hidden += tag.closing ? -1 : 1;
      return tag.end;
    }
    if (!tag.closing && !tag.selfClosing && !Holds(kVoid, name) &&
        (Holds(kHidden, name) || (m_Library && LibraryAside(tag.classes)))) {
      m_HiddenName = name;
      m_Hidden = 1;
      return tag.end;
    }
    if (m_Library && name == m_MainName && m_Main > 0 && !tag.selfClosing) {
      m_Main += tag.closing ? -1 : 1;
    } else if (m_Library && m_Main == 0 && !tag.closing && HasClass(tag.classes, "main_text")) {
      m_MainName = name;
      m_Main = 1;
      m_SeenMain = true;
    }
    if (Holds(kBlocks, name)) Break();
    if (name == "pre") m_Pre += tag.closing ? (m_Pre > 0 ? -1 : 0) : 1;
    if (name == "td" || name == "th") m_Blank = std::max(m_Blank, 1);
    if (name == "ruby") {
      EndReading();
      m_InRuby = !tag.closing;
      m_InRp = false;
      m_BaseStart = m_Out.text.size();
    } else if (name == "rt" || name == "rtc") {
      EndReading();
      m_InRp = false;
      if (!tag.closing && m_InRuby) {
        m_InRt = true;
        m_Reading = name == "rt";
        m_Rt.clear();
      }
    } else if (name == "rp") {
      EndReading();
      m_InRp = !tag.closing && m_InRuby;
    } else if (name == "img" && HasClass(tag.classes, "gaiji") && Shown()) {
      Picture(tag.alt, tag.begin);
    }
    return tag.end;
  }

  static bool LibraryAside(const std::string& classes) {
    return std::any_of(kLibraryAside.begin(), kLibraryAside.end(),
                       [&classes](std::string_view c) { return HasClass(classes, c); });
  }

  // Where the content of a raw text element that starts at `from` ends, after its end tag.
  size_t RawTextEnd(const std::string& name, size_t from) {
    const std::string close = "</" + name;
    for (size_t at = m_Page.find('<', from); at != std::string_view::npos;
         at = m_Page.find('<', at + 1)) {
      if (StartsWithNoCase(m_Page.substr(at), close)) {
        const size_t end = m_Page.find('>', at);
        return end == std::string_view::npos ? m_Page.size() : end + 1;
      }
    }
    return m_Page.size();
  }

  // Text of the page is shown outside hidden elements and, on a page of the library, only
  // inside its work.
  bool Shown() const { return m_Hidden == 0 && (!m_Library || !m_SeenMain || m_Main > 0); }

  void Text(std::string_view run, size_t pageAt, bool references) {
    if (!Shown() || m_InRp) return;
    if (m_InRt) {
      m_Rt += references ? DecodeReferences(run) : std::string(run);
      return;
    }
    for (size_t at = 0; at < run.size();) {
      if (references && run[at] == '&') {
        size_t end = at;
        // References are decoded within the run, which holds no <.
        if (std::optional<std::string> r = Reference(run, end)) {
          for (size_t i = 0; i < r->size();) {
            const size_t from = i;
            NextCodePoint(*r, i);
            Character(std::string_view(*r).substr(from, i - from), pageAt + at);
          }
          at = end;
          continue;
        }
      }
      const char c = run[at];
      if (IsBlankByte(c) && m_Pre == 0) {
        m_Blank = std::max(m_Blank, c == '\n' ? 2 : 1);
        ++at;
      } else if (c == '\n' || c == '\r') {
        if (c == '\n') {
          Break();
        }
        ++at;
      } else {
        const size_t from = at;
        NextCodePoint(run, at);
        Character(run.substr(from, at - from), pageAt + from);
      }
    }
  }

  // A picture of a character the page could not hold, described by its alternative text.
  void Picture(const std::string& description, size_t pageAt) {
    if (std::optional<std::string> c = DescribedCharacter(description)) {
      Character(*c, pageAt);
    } else {
      Character(kUnknownMark, pageAt);
      m_Out.unknown.push_back({static_cast<int32_t>(m_Out.fileLines.size()), "※" + description});
    }
  }

  void Character(std::string_view c, size_t pageAt) {
    size_t at = 0;
    const char32_t code = NextCodePoint(c, at);
    if (m_Blank > 0 && m_LineOpen) {
      if (!(m_Blank == 2 && IsWide(m_Last) && IsWide(code))) m_Out.text += ' ';
    }
    m_Blank = 0;
    if (!m_LineOpen) {
      if (code == ' ') return;
      m_Out.fileLines.push_back(LineOf(pageAt));
      m_LineOpen = true;
    }
    m_Out.text += c;
    m_Last = code;
  }

  void Break() {
    m_Blank = 0;
    if (!m_LineOpen) return;
    while (m_Out.text.ends_with(' ')) m_Out.text.pop_back();
    // A ruby's base that started on the blanks just dropped starts where they were.
    m_BaseStart = std::min(m_BaseStart, m_Out.text.size());
    m_Out.text += '\n';
    m_LineOpen = false;
  }

  // The end of a ruby's reading: the text since the base started is read so.
  void EndReading() {
    if (!m_InRt) return;
    m_InRt = false;
    size_t begin = m_BaseStart;
    size_t end = m_Out.text.size();
    while (begin < end && m_Out.text[begin] == ' ') ++begin;
    while (end > begin && m_Out.text[end - 1] == ' ') --end;
    const std::string_view base = std::string_view(m_Out.text).substr(begin, end - begin);
    const std::string_view rt = TrimmedBlanks(m_Rt);
    if (m_Reading && !base.empty() && base.find('\n') == std::string_view::npos && IsKanaOnly(rt)) {
      m_Out.fixed.push_back({begin, end, ToHiragana(rt)});
    }
    m_BaseStart = m_Out.text.size();
  }

  // The 1-based line of the page at a place, the places asked for only going forward.
  int32_t LineOf(size_t at) {
    at = std::min(at, m_Page.size());
    if (at > m_LineAt) {
      m_Line +=
          static_cast<int32_t>(std::count(m_Page.begin() + static_cast<std::ptrdiff_t>(m_LineAt),
                                          m_Page.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
      m_LineAt = at;
    }
    return m_Line;
  }

  std::string_view m_Page;
  const TagLimits m_Limits;
  const bool m_Library;  // a page of the library of Japanese literature
  ReaderText m_Out;
  int m_Blank = 0;  // blanks wait: 1, with a line end among them: 2
  bool m_LineOpen = false;
  char32_t m_Last = 0;  // the last character shown
  int m_Pre = 0;
  std::string m_HiddenName;
  int m_Hidden = 0;  // depth inside an element that is not shown
  std::string m_MainName;
  int m_Main = 0;  // depth inside the library's work
  bool m_SeenMain = false;
  bool m_InRuby = false;
  bool m_InRt = false;
  bool m_Reading = false;  // the annotation is a reading (<rt>), not a gloss (<rtc>)
  bool m_InRp = false;
  size_t m_BaseStart = 0;
  std::string m_Rt;
  size_t m_LineAt = 0;
  int32_t m_Line = 1;
};

}  // namespace

bool IsWebPage(std::string_view text, std::string_view fileName) {
  const std::string name = LowerAscii(fileName);
  for (const std::string_view ext : {".html", ".htm", ".xhtml"}) {
    if (name.ends_with(ext)) return true;
  }
  const std::string_view start = TrimmedBlanks(text.substr(0, 256));
  return StartsWithNoCase(start, "<!doctype html") || StartsWithNoCase(start, "<html") ||
         (StartsWithNoCase(start, "<?xml") && LowerAscii(start).find("<html") != std::string::npos);
}

ReaderText ReadHtmlText(std::string_view page) { return PageReader(page).Read(); }

}  // namespace orvanta
