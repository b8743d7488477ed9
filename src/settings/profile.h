// Profile (INI) file access with the semantics of the classic Windows profile functions:
// sections and keys match without regard to case, blanks around keys and values are
// ignored, every other line (comments, unknown keys, blank lines) is kept as it stands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

// The lines of one profile file, edited in memory. Pure: no I/O.
class ProfileDocument {
 public:
  ProfileDocument() = default;
  explicit ProfileDocument(std::string_view text);

  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  // Replaces the key's line, or appends the key to its section, or appends the section. A
  // CR, LF or NUL in the section, key or value is written as a blank: each line of the file
  // stays one line.
  void Set(std::string_view section, std::string_view key, std::string_view value);
  std::string Text() const;

 private:
  std::vector<std::string> m_Lines;
  std::string m_Eol = "\n";
};

// The most a profile file may hold; a larger one counts as unreadable.
inline constexpr std::size_t kMaxProfileFileBytes = std::size_t{4} << 20;

// The profile file at path, read once. A missing or unreadable file (not a regular file,
// too large, in neither encoding, no access...) gives an empty document, in which every key
// takes its default; for an unreadable one, why goes to *error when it is given.
ProfileDocument ReadProfile(const std::string& path, std::string* error = nullptr);

// Why the existing profile file at path cannot be read; empty when it reads or does not exist.
std::string ProfileReadError(const std::string& path);

// A text value up to its first NUL; the default when the section or key is missing.
std::string ProfileString(const ProfileDocument& doc, std::string_view section,
                          std::string_view key, std::string_view defaultValue);

// An integer value: an optional sign and the decimal digits that follow it. The default when
// the key is missing or its value does not begin with a number.
int64_t ProfileInt(const ProfileDocument& doc, std::string_view section, std::string_view key,
                   int64_t defaultValue);

// ProfileString and ProfileInt of the file at path, read for this one key.
std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, const std::string& path);
int64_t GetPrivateProfileInt(std::string_view section, std::string_view key, int64_t defaultValue,
                             const std::string& path);

// The text with every CR, LF and NUL turned into a blank: written as a value, it stays one line
// of the file. The writes below pass every section, key and value through it.
std::string OneLine(std::string_view text);

// Writes one key, creating the file or section as needed; the file is replaced atomically
// and keeps its encoding (a character Shift-JIS cannot hold is written as "?"). A file that
// cannot be read is not written. Returns the empty text on success, otherwise why it failed.
std::string WritePrivateProfileString(std::string_view section, std::string_view key,
                                      std::string_view value, const std::string& path);

// Writes several keys with one replacement of the file, in the order given.
struct ProfileEntry {
  std::string section, key, value;
};
std::string WritePrivateProfileStrings(const std::vector<ProfileEntry>& entries,
                                       const std::string& path);

// Reads the profile file at path, lets edit change it and writes it back as the writes above
// do, with the file locked against the other writers of its folder from the read to the write:
// keys another program writes meanwhile are neither lost nor overwritten with older values.
// edit returns false to leave the file as it is. A file that cannot be read is not written,
// and edit does not run. Returns the empty text on success, otherwise why it failed.
std::string UpdateProfile(const std::string& path,
                          const std::function<bool(ProfileDocument&)>& edit);

}  // namespace orvanta
