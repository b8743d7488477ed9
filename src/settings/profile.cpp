/*
 * Looks up and changes keys in INI text held as a list of lines, and wraps that in file reads and
 * locked rewrites. Reads go through ReadProfile, which turns a failure into an empty document;
 * ProfileString or ProfileInt then picks the value or the default. Writes end in UpdateProfile,
 * which decodes the file, lets a callback edit the document and encodes the result. Lines are
 * stored whole and parsed at each lookup, so those an edit does not touch keep their text.
 */
#include "settings/profile.h"

#include <charconv>
#include <filesystem>

#include "common/modCommon.h"
#include "common/text_file.h"

namespace orvanta {
namespace {

// CR counts as a blank, so one left at the end of a line does not become part of a value.
constexpr std::string_view kBlanks = " \t\r";

std::string_view Trim(std::string_view s) {
  const size_t b = s.find_first_not_of(kBlanks);
  if (b == std::string_view::npos) return {};
  const size_t e = s.find_last_not_of(kBlanks);
  return s.substr(b, e - b + 1);
}

// ASCII letters only, whatever the user's locale: other bytes are parts of UTF-8 characters.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

// The section name of a "[name]" line, or nullopt for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
  const std::string_view t = Trim(line);
  if (t.size() < 2 || t.front() != '[') return std::nullopt;
  // Text after the first ']' is ignored: both "[A] x" and "[ A ]" name the section A.
  const size_t close = t.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(t.substr(1, close - 1));
}

// The key of a "key=value" line, or nullopt for comments and other lines.
std::optional<std::string_view> KeyName(std::string_view line) {
  const std::string_view t = Trim(line);
  if (t.empty() || t.front() == ';') return std::nullopt;
  const size_t eq = t.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return Trim(t.substr(0, eq));
}

// Expects a line that KeyName has accepted and splits it at the same first '=', so "a=b=c" has the
// value "b=c". Without a '=', npos + 1 wraps to 0 and the whole line would come back.
std::string_view ValueOf(std::string_view line) { return Trim(line.substr(line.find('=') + 1)); }

TextFileContent ReadProfileFile(const std::string& path) {
  return ReadTextFile(path, kMaxProfileFileBytes);
}

}  // namespace

std::string OneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line) {
    if (c == '\r' || c == '\n' || c == '\0') c = ' ';
  }
  return line;
}

ProfileDocument::ProfileDocument(std::string_view text) {
  // One CR LF anywhere makes Text() end every line that way; a text without one, even an empty
  // text, gets LF.
  if (text.find("\r\n") != std::string_view::npos) m_Eol = "\r\n";
  m_Lines = SplitLines(text);
}

// Goes on through later sections of the same name; the first matching key wins.
std::optional<std::string> ProfileDocument::Get(std::string_view section,
                                                std::string_view key) const {
  bool inSection = false;
  for (const std::string& line : m_Lines) {
    if (const auto name = SectionName(line)) {
      inSection = EqualsNoCase(*name, section);
    } else if (inSection) {
      if (const auto k = KeyName(line); k && EqualsNoCase(*k, key)) {
        return std::string(ValueOf(line));
      }
    }
  }
  return std::nullopt;
}

// Looks only in the first section of that name, unlike Get. A key added there still wins over one
// in a later section of the same name, since Get meets it first.
void ProfileDocument::Set(std::string_view rawSection, std::string_view rawKey,
                          std::string_view value) {
  const std::string section = OneLine(rawSection);
  const std::string key = OneLine(rawKey);
  std::string newLine = key + "=" + OneLine(value);
  bool inSection = false;
  size_t insertAt = 0;  // after the last non-blank line of the section
  bool found = false;
  for (size_t i = 0; i < m_Lines.size(); ++i) {
    if (const auto name = SectionName(m_Lines[i])) {
      if (found) break;
      inSection = EqualsNoCase(*name, section);
      if (inSection) {
        found = true;
        insertAt = i + 1;
      }
    } else if (inSection) {
      if (const auto k = KeyName(m_Lines[i]); k && EqualsNoCase(*k, key)) {
        m_Lines[i] = std::move(newLine);
        return;
      }
      // Blank lines do not move the insertion point: for "[A]", "x=1", "", "[B]" it stays at 2, so
      // a new key lands right after x=1 and the blank line still parts the sections.
      if (!Trim(m_Lines[i]).empty()) insertAt = i + 1;
    }
  }
  if (found) {
    m_Lines.insert(m_Lines.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(newLine));
    return;
  }
  // A blank line sets the new section off, unless the document is empty or already ends in one.
  if (!m_Lines.empty() && !Trim(m_Lines.back()).empty()) m_Lines.emplace_back();
  m_Lines.push_back("[" + section + "]");
  m_Lines.push_back(std::move(newLine));
}

std::string ProfileDocument::Text() const {
  std::string text;
  for (const std::string& line : m_Lines) {
    text += line;
    text += m_Eol;
  }
  return text;
}

ProfileDocument ReadProfile(const std::string& path, std::string* error) {
  std::error_code ec;
  // A missing file is no error: *error stays untouched, which ProfileReadError relies on.
  if (!std::filesystem::exists(path, ec)) return {};
  try {
    return ProfileDocument(ReadProfileFile(path).text);
  } catch (const TextFileError& e) {
    if (error) *error = e.what();
    return {};
  }
}

std::string ProfileReadError(const std::string& path) {
  std::string error;
  ReadProfile(path, &error);
  return error;
}

std::string ProfileString(const ProfileDocument& doc, std::string_view section,
                          std::string_view key, std::string_view defaultValue) {
  // The default stands in only for a missing key; an empty value is returned as empty.
  if (const auto value = doc.Get(section, key)) return CutAtNul(*value);
  return std::string(defaultValue);
}

int64_t ProfileInt(const ProfileDocument& doc, std::string_view section, std::string_view key,
                   int64_t defaultValue) {
  const std::string text = ProfileString(doc, section, key, "");
  std::string_view digits = text;
  bool negative = false;
  // The sign is taken off by hand because std::from_chars does not accept a leading '+'.
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Parsing stops at the first character that is no digit, so "12abc" gives 12. "abc" consumes
  // nothing and a number too large for int64_t sets ec; both give the default.
  if (ec != std::errc() || end == digits.data()) return defaultValue;
  return negative ? -value : value;
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, const std::string& path) {
  return ProfileString(ReadProfile(path), section, key, defaultValue);
}

int64_t GetPrivateProfileInt(std::string_view section, std::string_view key, int64_t defaultValue,
                             const std::string& path) {
  return ProfileInt(ReadProfile(path), section, key, defaultValue);
}

std::string WritePrivateProfileString(std::string_view section, std::string_view key,
                                      std::string_view value, const std::string& path) {
  return WritePrivateProfileStrings({{std::string(section), std::string(key), std::string(value)}},
                                    path);
}

std::string WritePrivateProfileStrings(const std::vector<ProfileEntry>& entries,
                                       const std::string& path) {
  return UpdateProfile(path, [&entries](ProfileDocument& doc) {
    for (const ProfileEntry& e : entries) doc.Set(e.section, e.key, e.value);
    return true;
  });
}

std::string UpdateProfile(const std::string& path,
                          const std::function<bool(ProfileDocument&)>& edit) {
  try {
    UpdateFileAtomically(
        path, kMaxProfileFileBytes,
        [&](const std::optional<std::string>& bytes) -> std::optional<std::string> {
          TextFileContent content;
          // A decoding failure throws before edit runs and ends in the catch below, so the file is
          // not written.
          if (bytes) content = DecodeText(*bytes, path);
          ProfileDocument doc(content.text);
          if (!edit(doc)) return std::nullopt;
          // Only the text is exchanged; the rest of content, as DecodeText filled it, goes to
          // EncodeText so that the file keeps its encoding.
          content.text = doc.Text();
          return EncodeText(content, path, Unencodable::Question);
        });
    return {};
  } catch (const TextFileError& e) {
    return e.what();
  }
}

}  // namespace orvanta
