// Reading and writing whole text files in the encoding they came in: UTF-8 when the bytes
// are valid UTF-8 (a byte-order mark is allowed and kept), Shift-JIS (CP932) otherwise.
// In memory text is always UTF-8.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

enum class TextEncoding { Utf8, ShiftJis };

struct TextFileContent {
  std::string text;  // UTF-8, without the byte-order mark
  TextEncoding encoding = TextEncoding::Utf8;
  bool bom = false;  // the file began with a UTF-8 byte-order mark
};

// Any failure to read, decode, encode or write a text file. what() names the file.
class TextFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What to do with a character that has no form in the file's encoding.
enum class Unencodable {
  Refuse,    // throw TextFileError
  Question,  // write "?" in its place, as the platform's ANSI conversion does
};

// Decodes file bytes; pure. Throws TextFileError (naming `name`) when they are neither.
TextFileContent DecodeText(std::string bytes, const std::string& name);
// Decodes UTF-16 bytes (little-endian, or big-endian with `bigEndian`) without a byte-order
// mark to UTF-8; pure. Throws TextFileError (naming `name`) on a broken sequence.
std::string DecodeUtf16(std::string_view bytes, bool bigEndian, const std::string& name);
// Encodes UTF-8 text for writing in `encoding`; pure. A character with no Shift-JIS form is
// refused with TextFileError or written as "?", as `unencodable` says.
std::string EncodeText(const TextFileContent& content, const std::string& name,
                       Unencodable unencodable = Unencodable::Refuse);

// The most a text file may hold unless the caller sets another limit.
inline constexpr std::size_t kMaxTextFileBytes = std::size_t{64} << 20;

// Reads the whole file. Throws TextFileError when it is missing or unreadable, when it is no
// regular file (a folder, a FIFO, a device: nothing is read from them and nothing waits), or
// when it holds more than maxBytes.
TextFileContent ReadTextFile(const std::string& path, std::size_t maxBytes = kMaxTextFileBytes);

// The bytes of the regular file at path, at most maxBytes of them; anything else (a folder, a
// FIFO, a device, a larger file) is refused with TextFileError without waiting on it.
std::string ReadRegularFile(const std::string& path, std::size_t maxBytes = kMaxTextFileBytes);

// Replaces the file with content in its encoding, atomically; see WriteFileAtomically.
void WriteTextFile(const std::string& path, const TextFileContent& content,
                   Unencodable unencodable = Unencodable::Refuse);

// Replaces the file at path with bytes, atomically. A symbolic link is followed (to the end of
// a chain of them) and the file it names is replaced, so the link stays a link. The bytes go
// to the temporary file "<file>.temp" beside it, which is removed first when an earlier
// attempt left it behind; they are flushed to disk and the temporary file is renamed over the
// file. A file that is replaced keeps its mode; a new one gets 0644 less the umask.
// Refused with TextFileError, the old file left as it was, when the file exists and is no
// regular file or may not be written: it has no write permission bit at all (so this holds
// for root too) or the user's access rights do not allow writing. On any failure the old file
// is left as it was, the temporary file is removed and TextFileError is thrown.
// Writers in the same folder take turns through a lock on the folder.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// Writes bytes to path as WriteFileAtomically does, unless a file is there already. Whether one
// is there is asked under the folder's lock at the moment of writing, so that of several writers
// racing for the same new file exactly one writes it. False, nothing written, when one is there.
bool WriteNewFileAtomically(const std::string& path, std::string_view bytes);

// Reads the file at path and replaces it with what change makes of its bytes, holding the lock
// of the folder's writers from before the read until the file is replaced: a writer that comes
// in between (this function or WriteFileAtomically, in this program or another) waits, so that
// nothing it writes is lost. change gets nullopt when the file does not exist, and returns
// nullopt to leave the file as it is. The file is read as ReadRegularFile reads it, at most
// maxBytes, and replaced as WriteFileAtomically replaces it; TextFileError when either fails.
// change must not write files of the same folder.
void UpdateFileAtomically(
    const std::string& path, std::size_t maxBytes,
    const std::function<std::optional<std::string>(const std::optional<std::string>& bytes)>&
        change);

// The name of the temporary file used to replace the file at path (which is no link).
std::string TemporaryFileFor(const std::string& path);

// Takes the next line off the front of text, without its line end: CR LF, LF, or CR alone
// (old Mac files); false when text is empty.
bool NextLine(std::string_view& text, std::string_view& line);

// Splits text into lines at CR LF, LF or CR. A line end after the last line starts no
// further line; so "a\r\nb\r\n" is two lines and "a\r\nb\r\n\r\n" three.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace orvanta
