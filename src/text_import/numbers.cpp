#include "text_import/numbers.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/utf8.h"

namespace orvanta {
namespace {

constexpr int64_t kTenThousand = 10'000;
// The largest unit is 兆; a number of 10¹⁶ or more has no name we read.
constexpr int64_t kLimit = 10'000'000'000'000'000;
// Kanji digits read one by one (二〇二四) are a year or a code, not a count.
constexpr size_t kMaxDigitByDigit = 12;
// Arabic digits are read as a number with fewer significant digits than this (below 10¹⁵).
constexpr size_t kMaxArabicDigits = 16;

constexpr std::array<std::string_view, 10> kDigitWords = {"ぜろ", "いち", "に",   "さん", "よん",
                                                          "ご",   "ろく", "なな", "はち", "きゅう"};

// How the end of a number is said before 兆.
constexpr std::pair<std::string_view, std::string_view> kBeforeChou[] = {
    {"いち", "いっ"}, {"はち", "はっ"}, {"じゅう", "じゅっ"}};

int KanjiDigit(char32_t c) {
  switch (c) {
    case U'〇':
    case U'零':
      return 0;
    case U'一':
      return 1;
    case U'二':
      return 2;
    case U'三':
      return 3;
    case U'四':
      return 4;
    case U'五':
      return 5;
    case U'六':
      return 6;
    case U'七':
      return 7;
    case U'八':
      return 8;
    case U'九':
      return 9;
    default:
      return -1;
  }
}

int64_t KanjiUnit(char32_t c) {
  switch (c) {
    case U'十':
      return 10;
    case U'百':
      return 100;
    case U'千':
      return 1000;
    case U'万':
      return 10'000;
    case U'億':
      return 100'000'000;
    case U'兆':
      return 1'000'000'000'000;
    default:
      return 0;
  }
}

// One numeral of a written number.
struct Atom {
  enum Kind { kDigit, kUnit, kBig, kArabic, kWhat } kind;
  int64_t value = 0;         // the digit, the unit, or the whole part of Arabic digits
  std::string_view written;  // Arabic digits as written
  bool decimal = false;      // Arabic digits with a decimal point
  std::string said;          // Arabic digits as said
};

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// True when a thousands comma stands at `at`: three digits follow it, and no fourth.
bool ThousandsCommaAt(std::string_view text, size_t at) {
  if (at + 3 >= text.size()) return false;
  for (size_t k = 1; k <= 3; ++k) {
    if (!IsAsciiDigit(text[at + k])) return false;
  }
  return at + 4 >= text.size() || !IsAsciiDigit(text[at + 4]);
}

// Arabic digits at `at`: 1234, 1,234, 3.5; nothing when there are too many to read.
std::optional<Atom> ArabicAt(std::string_view text, size_t& at) {
  const size_t begin = at;
  Atom a{Atom::kArabic, 0, {}, false, {}};
  size_t significant = 0;
  while (at < text.size()) {
    if (IsAsciiDigit(text[at])) {
      if (significant > 0 || text[at] != '0') ++significant;
      a.value = significant <= kMaxArabicDigits ? a.value * 10 + (text[at] - '0') : 0;
      ++at;
    } else if (text[at] == ',' && at > begin && ThousandsCommaAt(text, at)) {
      ++at;
    } else {
      break;
    }
  }
  if (significant >= kMaxArabicDigits) return std::nullopt;
  a.said = NumberReading(a.value);
  if (at + 1 < text.size() && text[at] == '.' && IsAsciiDigit(text[at + 1])) {
    a.decimal = true;
    a.said += "てん";
    for (++at; at < text.size() && IsAsciiDigit(text[at]); ++at) {
      a.said += kDigitWords[static_cast<size_t>(text[at] - '0')];
    }
  }
  a.written = text.substr(begin, at - begin);
  return a;
}

std::optional<std::vector<Atom>> AtomsOf(std::string_view text) {
  std::vector<Atom> atoms;
  for (size_t at = 0; at < text.size();) {
    if (IsAsciiDigit(text[at])) {
      auto arabic = ArabicAt(text, at);
      if (!arabic) return std::nullopt;
      atoms.push_back(std::move(*arabic));
      continue;
    }
    const char32_t c = NextCodePoint(text, at);
    if (const int d = KanjiDigit(c); d >= 0) {
      atoms.push_back({Atom::kDigit, d, {}, false, {}});
    } else if (const int64_t u = KanjiUnit(c); u >= kTenThousand) {
      atoms.push_back({Atom::kBig, u, {}, false, {}});
    } else if (u > 0) {
      atoms.push_back({Atom::kUnit, u, {}, false, {}});
    } else if (c == U'何') {
      atoms.push_back({Atom::kWhat, 0, {}, false, {}});
    } else {
      return std::nullopt;
    }
  }
  if (atoms.empty()) return std::nullopt;
  return atoms;
}

// The first of two numerals of an approximate number (二三 にさん, 四五 しご, 八九 はっく).
constexpr std::array<std::string_view, 9> kApproximateFirst = {"",   "いち", "に",   "さん", "し",
                                                               "ご", "ろく", "しち", "はっ"};

// What counts a unit of a section: a kanji digit, Arabic digits, or nothing written (十 百 千).
struct Multiplier {
  int64_t digit = 1;
  bool written = false;  // a kanji digit
  const Atom* arabic = nullptr;
  int64_t approximateFirst = 0;  // 二 of 二三十
};

struct Term {
  Multiplier m;
  int64_t unit = 1;  // 1000, 100, 10, 1, or 0: Arabic digits that are the whole section
};

struct Section {
  std::vector<Term> terms;
  int64_t big = 1;  // the 万, 億 or 兆 after it; 1 for the last section
};

class NumberReader {
 public:
  explicit NumberReader(std::vector<Atom> atoms) : m_Atoms(std::move(atoms)) {}

  std::optional<SpokenNumber> Run() {
    SpokenNumber number;
    if (m_Atoms.size() == 1 && m_Atoms[0].kind == Atom::kWhat) {
      number.parts.push_back({"なん", ""});
      return number;
    }
    const bool unitless = std::all_of(m_Atoms.begin(), m_Atoms.end(),
                                      [](const Atom& a) { return a.kind == Atom::kDigit; });
    if (unitless && !Approximate(0)) return DigitByDigit();
    std::vector<Section> sections;
    if (!Parse(sections)) return std::nullopt;
    int64_t total = 0;
    bool exact = true;
    for (const Section& s : sections) {
      int64_t value = 0;
      for (const Term& t : s.terms) {
        exact = exact && !t.m.arabic && t.m.approximateFirst == 0;
        value += t.unit == 0 ? t.m.arabic->value : t.m.digit * t.unit;
      }
      total += value * s.big;
      Say(s, number);
    }
    number.approximate = std::any_of(sections.begin(), sections.end(), [](const Section& s) {
      return std::any_of(s.terms.begin(), s.terms.end(),
                         [](const Term& t) { return t.m.approximateFirst != 0; });
    });
    if (exact) number.kanjiValue = total;
    return number;
  }

 private:
  // Kanji digits alone: one by one, as years are written (二〇二四).
  std::optional<SpokenNumber> DigitByDigit() const {
    if (m_Atoms.size() > kMaxDigitByDigit) return std::nullopt;
    int64_t value = 0;
    for (const Atom& a : m_Atoms) value = value * 10 + a.value;
    SpokenNumber number;
    number.parts.push_back({NumberReading(value), ""});
    number.kanjiValue = value;
    return number;
  }

  // True when the kanji digits at i and i + 1 count on (二三), a unit or nothing after them.
  bool Approximate(size_t i) const {
    if (i + 1 >= m_Atoms.size()) return false;
    const Atom& a = m_Atoms[i];
    const Atom& b = m_Atoms[i + 1];
    if (a.kind != Atom::kDigit || b.kind != Atom::kDigit) return false;
    if (a.value < 1 || b.value != a.value + 1) return false;
    return i + 2 == m_Atoms.size() || m_Atoms[i + 2].kind == Atom::kUnit ||
           m_Atoms[i + 2].kind == Atom::kBig;
  }

  bool Is(size_t i, Atom::Kind kind) const { return i < m_Atoms.size() && m_Atoms[i].kind == kind; }

  // Sections from the largest big unit down, each [n]千 [n]百 [n]十 [n] or Arabic digits.
  bool Parse(std::vector<Section>& sections) const {
    int64_t lastBig = kLimit;
    bool approximate = false;  // one approximate pair to a number
    for (size_t i = 0; i < m_Atoms.size();) {
      Section s;
      int64_t lastUnit = kTenThousand;
      while (i < m_Atoms.size() && !Is(i, Atom::kBig)) {
        Term t;
        const Atom& a = m_Atoms[i];
        if (a.kind == Atom::kWhat) return false;
        if (a.kind == Atom::kArabic) {
          if (!Is(i + 1, Atom::kUnit)) {
            // Arabic digits are the whole section, and below 万 before a big unit.
            if (!s.terms.empty() || (Is(i + 1, Atom::kBig) && a.value >= kTenThousand)) {
              return false;
            }
            t.m.arabic = &a;
            t.unit = 0;
            s.terms.push_back(t);
            ++i;
            break;
          }
          // Arabic digits count a unit only as one digit (3千).
          if (a.decimal || a.value < 1 || a.value > 9) return false;
          t.m.arabic = &a;
          t.m.digit = a.value;
          ++i;
        } else if (a.kind == Atom::kDigit) {
          if (!approximate && Approximate(i)) {
            approximate = true;
            t.m.approximateFirst = a.value;
            ++i;
          }
          const Atom& digit = m_Atoms[i];
          if (digit.value == 0 || Is(i + 1, Atom::kDigit)) return false;
          t.m.digit = digit.value;
          t.m.written = true;
          ++i;
        }
        if (Is(i, Atom::kUnit)) {
          t.unit = m_Atoms[i++].value;
        } else if (!t.m.written && !t.m.arabic) {
          return false;
        } else {
          t.unit = 1;
        }
        if (t.unit >= lastUnit) return false;
        lastUnit = t.unit;
        s.terms.push_back(t);
      }
      if (i < m_Atoms.size()) {
        if (!Is(i, Atom::kBig)) return false;
        const int64_t big = m_Atoms[i++].value;
        // A big unit needs a number before it (万 alone is a word: 万が一).
        if (s.terms.empty() || big >= lastBig) return false;
        lastBig = big;
        s.big = big;
      }
      sections.push_back(std::move(s));
    }
    return !sections.empty();
  }

  // How a section and the big unit after it are said, with the sound changes between a digit
  // and its unit: さんびゃく, ろっぴゃく, はっせん, いっせんまん, いっちょう.
  static void Say(const Section& s, SpokenNumber& number) {
    for (size_t k = 0; k < s.terms.size(); ++k) {
      const Term& t = s.terms[k];
      const std::string digits(t.m.arabic ? t.m.arabic->written : "");
      if (t.m.approximateFirst > 0) {
        number.parts.push_back(
            {std::string(kApproximateFirst[static_cast<size_t>(t.m.approximateFirst)]), ""});
      }
      if (t.unit == 0) {
        number.parts.push_back({t.m.arabic->said, digits});
        continue;
      }
      const int64_t d = t.m.digit;
      std::string_view said = kDigitWords[static_cast<size_t>(d)];
      if (t.m.approximateFirst == 7 && d == 8) said = "はち";
      if (t.m.approximateFirst == 6 && d == 7) said = "しち";
      if (t.m.approximateFirst == 8 && d == 9) said = "く";
      std::string_view unit;
      switch (t.unit) {
        case 1000:
          unit = d == 3 ? "ぜん" : "せん";
          if (d == 8) said = "はっ";
          // 一千万 いっせんまん
          if (d == 1 && s.big > 1 && k == 0) said = "いっ";
          break;
        case 100:
          unit = d == 3 ? "びゃく" : d == 6 || d == 8 ? "ぴゃく" : "ひゃく";
          if (d == 6) said = "ろっ";
          if (d == 8) said = "はっ";
          break;
        case 10:
          unit = "じゅう";
          break;
        default:
          break;
      }
      // 十, 百 and 千 are said without their 一.
      const bool saysDigit = t.unit == 1 || d != 1 || said == "いっ" || t.m.arabic;
      if (saysDigit) number.parts.push_back({std::string(said), digits});
      if (!unit.empty()) number.parts.push_back({std::string(unit), ""});
    }
    if (s.big == 1) return;
    if (s.big > 100'000'000) {
      // 一兆 いっちょう, 八兆 はっちょう, 十兆 じゅっちょう
      std::string& last = number.parts.back().said;
      for (const auto& [from, to] : kBeforeChou) {
        if (last.ends_with(from)) {
          last.replace(last.size() - from.size(), from.size(), to);
          break;
        }
      }
    }
    number.parts.push_back({s.big == kTenThousand  ? "まん"
                            : s.big == 100'000'000 ? "おく"
                                                   : "ちょう",
                            ""});
  }

  std::vector<Atom> m_Atoms;
};

// A number below 10,000; `beforeUnit`: 万, 億 or 兆 follows (一千万 "いっせんまん").
std::string BelowTenThousand(int64_t n, bool beforeUnit) {
  std::string out;
  const int64_t thousands = n / 1000;
  const int64_t hundreds = n / 100 % 10;
  const int64_t tens = n / 10 % 10;
  const int64_t ones = n % 10;
  switch (thousands) {
    case 0:
      break;
    case 1:
      out += beforeUnit ? "いっせん" : "せん";
      break;
    case 3:
      out += "さんぜん";
      break;
    case 8:
      out += "はっせん";
      break;
    default:
      out += kDigitWords[static_cast<size_t>(thousands)];
      out += "せん";
  }
  switch (hundreds) {
    case 0:
      break;
    case 1:
      out += "ひゃく";
      break;
    case 3:
      out += "さんびゃく";
      break;
    case 6:
      out += "ろっぴゃく";
      break;
    case 8:
      out += "はっぴゃく";
      break;
    default:
      out += kDigitWords[static_cast<size_t>(hundreds)];
      out += "ひゃく";
  }
  if (tens > 1) out += kDigitWords[static_cast<size_t>(tens)];
  if (tens > 0) out += "じゅう";
  if (ones > 0) out += kDigitWords[static_cast<size_t>(ones)];
  return out;
}

}  // namespace

std::string SpokenNumber::Typed() const {
  std::string out;
  for (const Part& p : parts) out += p.digits.empty() ? p.said : p.digits;
  return out;
}

std::string SpokenNumber::Said() const {
  std::string out;
  for (const Part& p : parts) out += p.said;
  return out;
}

std::optional<SpokenNumber> ReadNumber(std::string_view text) {
  auto atoms = AtomsOf(text);
  if (!atoms) return std::nullopt;
  return NumberReader(std::move(*atoms)).Run();
}

std::optional<int64_t> KanjiNumberValue(std::string_view text) {
  const auto number = ReadNumber(text);
  if (!number) return std::nullopt;
  for (const SpokenNumber::Part& p : number->parts) {
    if (!p.digits.empty()) return std::nullopt;
  }
  return number->kanjiValue;
}

std::string NumberReading(int64_t value) {
  if (value <= 0) return std::string(kDigitWords[0]);
  std::string out;
  const int64_t chou = value / 1'000'000'000'000 % kTenThousand;
  const int64_t oku = value / 100'000'000 % kTenThousand;
  const int64_t man = value / kTenThousand % kTenThousand;
  const int64_t rest = value % kTenThousand;
  if (chou > 0) {
    std::string c = BelowTenThousand(chou, true);
    for (const auto& [from, to] : kBeforeChou) {
      if (c.ends_with(from)) {
        c.replace(c.size() - from.size(), from.size(), to);
        break;
      }
    }
    out += c + "ちょう";
  }
  if (oku > 0) out += BelowTenThousand(oku, true) + "おく";
  if (man > 0) out += BelowTenThousand(man, true) + "まん";
  // 一万 and 一億 keep their いち; BelowTenThousand(1) gives it.
  out += BelowTenThousand(rest, false);
  return out;
}

bool IsKanjiDigit(char32_t c) { return KanjiDigit(c) >= 0; }

bool IsKanjiNumeral(char32_t c) { return IsKanjiDigit(c) || KanjiUnit(c) > 0; }

}  // namespace orvanta
