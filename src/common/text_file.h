// Reading and writing whole text files in the encoding they came in: UTF-8 when the bytes
// are valid UTF-8 (a byte-order mark is allowed and kept), Shift-JIS (CP932) otherwise.
// In memory text is always UTF-8.
#pragma once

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

// Decodes file bytes; pure. Throws TextFileError (naming `name`) when they are neither.
TextFileContent DecodeText(std::string bytes, const std::string& name);
// Encodes UTF-8 text for writing in `encoding`; pure. Throws TextFileError when a character
// has no Shift-JIS form.
std::string EncodeText(const TextFileContent& content, const std::string& name);

// Reads the whole file. Throws TextFileError when it is missing or unreadable.
TextFileContent ReadTextFile(const std::string& path);

// Replaces the file with content in its encoding, atomically: the bytes go to a temporary
// file beside it, are flushed to disk and renamed over it. On failure the old file is left as
// it was, the temporary file is removed and TextFileError is thrown. The temporary file gets a
// unique name unless tempPath names it (a file of that name is replaced).
void WriteTextFile(const std::string& path, const TextFileContent& content,
                   const std::string& tempPath = {});

// Writes bytes to path atomically as above.
void WriteFileAtomically(const std::string& path, std::string_view bytes,
                         const std::string& tempPath = {});

// Takes the next line off the front of text, without its LF or CR LF (a CR at the very end
// is dropped too); false when text is empty.
bool NextLine(std::string_view& text, std::string_view& line);

// Splits text into lines at LF, dropping a CR before it. A line end after the last line
// starts no further line; so "a\r\nb\r\n" is two lines and "a\r\nb\r\n\r\n" three.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace orvanta
