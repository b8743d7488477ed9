#include "common/text_file.h"

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/utf8.h"

namespace orvanta {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Converts bytes between two encodings; false when a sequence cannot be converted.
bool Convert(const char* from, const char* to, std::string_view in, std::string& out) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  out.assign(in.size() * 2 + 16, '\0');
  char* inPtr = const_cast<char*>(in.data());
  size_t inLeft = in.size();
  char* outPtr = out.data();
  size_t outLeft = out.size();
  bool ok = true;
  while (inLeft > 0) {
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1)) continue;
    if (errno != E2BIG) {
      ok = false;
      break;
    }
    const size_t used = out.size() - outLeft;
    out.resize(out.size() * 2);
    outPtr = out.data() + used;
    outLeft = out.size() - used;
  }
  if (ok) {
    // Flush any shift state; CP932 has none, but the call is cheap and complete.
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    out.resize(out.size() - outLeft);
  }
  iconv_close(cd);
  return ok;
}

std::string ErrnoText() { return std::strerror(errno); }

}  // namespace

TextFileContent DecodeText(std::string bytes, const std::string& name) {
  TextFileContent content;
  if (IsValidUtf8(bytes)) {
    if (std::string_view(bytes).starts_with(kBom)) {
      content.bom = true;
      bytes.erase(0, kBom.size());
    }
    content.text = std::move(bytes);
    return content;
  }
  if (!Convert("CP932", "UTF-8", bytes, content.text)) {
    throw TextFileError(name + ": 文字コードが UTF-8 でも Shift-JIS でもありません");
  }
  content.encoding = TextEncoding::ShiftJis;
  return content;
}

std::string EncodeText(const TextFileContent& content, const std::string& name) {
  if (content.encoding == TextEncoding::Utf8) {
    return content.bom ? std::string(kBom) + content.text : content.text;
  }
  std::string out;
  if (!Convert("UTF-8", "CP932", content.text, out)) {
    throw TextFileError(name + ": Shift-JIS で書けない文字があります");
  }
  return out;
}

TextFileContent ReadTextFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw TextFileError(path + ": ファイルを開けません (" + ErrnoText() + ")");
  std::string bytes;
  struct stat st {};
  if (fstat(fd, &st) == 0 && st.st_size > 0) bytes.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const std::string why = ErrnoText();
      close(fd);
      throw TextFileError(path + ": ファイルを読めません (" + why + ")");
    }
    bytes.append(buf, static_cast<size_t>(n));
  }
  close(fd);
  return DecodeText(std::move(bytes), path);
}

void WriteFileAtomically(const std::string& path, std::string_view bytes,
                         const std::string& tempPath) {
  std::string temp = tempPath.empty() ? path + ".XXXXXX" : tempPath;
  const int fd = tempPath.empty()
                     ? mkstemp(temp.data())
                     : open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) throw TextFileError(path + ": 書き込めません (" + ErrnoText() + ")");

  auto fail = [&](const std::string& why) {
    close(fd);
    unlink(temp.c_str());
    throw TextFileError(path + ": 書き込めません (" + why + ")");
  };

  // Keep the permissions of the file being replaced; a new file gets the usual 0644.
  struct stat st {};
  const mode_t mode = stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
  if (fchmod(fd, mode) != 0) fail(ErrnoText());

  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(ErrnoText());
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (fsync(fd) != 0) fail(ErrnoText());
  if (close(fd) != 0) {
    unlink(temp.c_str());
    throw TextFileError(path + ": 書き込めません (" + ErrnoText() + ")");
  }
  if (rename(temp.c_str(), path.c_str()) != 0) {
    const std::string why = ErrnoText();
    unlink(temp.c_str());
    throw TextFileError(path + ": 書き込めません (" + why + ")");
  }
}

void WriteTextFile(const std::string& path, const TextFileContent& content,
                   const std::string& tempPath) {
  WriteFileAtomically(path, EncodeText(content, path), tempPath);
}

bool NextLine(std::string_view& text, std::string_view& line) {
  if (text.empty()) return false;
  size_t end = text.find('\n');
  const size_t next = end == std::string_view::npos ? text.size() : end + 1;
  if (end == std::string_view::npos) end = text.size();
  line = text.substr(0, end > 0 && text[end - 1] == '\r' ? end - 1 : end);
  text.remove_prefix(next);
  return true;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string_view line;
  while (NextLine(text, line)) lines.emplace_back(line);
  return lines;
}

}  // namespace orvanta
