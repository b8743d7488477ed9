#include "common/text_file.h"

#include <fcntl.h>
#include <iconv.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>

#include "common/code_points.h"
#include "common/system_error_text.h"
#include "common/utf8.h"

namespace orvanta {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Converts bytes between two encodings. A sequence that cannot be converted makes the call
// fail, or, with `question`, becomes one "?" (the input being UTF-8, one character is skipped).
bool Convert(const char* from, const char* to, std::string_view in, std::string& out,
             bool question = false) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  out.assign(in.size() * 2 + 16, '\0');
  char* inPtr = const_cast<char*>(in.data());
  size_t inLeft = in.size();
  char* outPtr = out.data();
  size_t outLeft = out.size();
  auto grow = [&] {
    const size_t used = out.size() - outLeft;
    out.resize(out.size() * 2);
    outPtr = out.data() + used;
    outLeft = out.size() - used;
  };
  bool ok = true;
  while (inLeft > 0) {
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1)) continue;
    if (errno == E2BIG) {
      grow();
    } else if (question && (errno == EILSEQ || errno == EINVAL)) {
      if (outLeft == 0) grow();
      *outPtr++ = '?';
      --outLeft;
      // One character, or one byte where none starts, so that the scan always moves on.
      const int length = Utf8SequenceLength(static_cast<unsigned char>(*inPtr));
      const size_t skip = std::min(inLeft, static_cast<size_t>(std::max(length, 1)));
      inPtr += skip;
      inLeft -= skip;
    } else {
      ok = false;
      break;
    }
  }
  if (ok) {
    // Flush any shift state; CP932 has none, but the call is cheap and complete.
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    out.resize(out.size() - outLeft);
  }
  iconv_close(cd);
  return ok;
}

std::string ErrnoText() { return SystemErrorText(errno); }
std::string ErrnoText(int error) { return SystemErrorText(error); }

// Closes a file descriptor when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() { Close(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Closes now; false (errno set) when closing reported an error.
  bool Close() {
    if (fd_ < 0) return true;
    const int fd = fd_;
    fd_ = -1;
    return close(fd) == 0;
  }

 private:
  int fd_;
};

std::string SizeText(size_t bytes) {
  constexpr size_t kMiB = size_t{1} << 20;
  return bytes % kMiB == 0 ? std::to_string(bytes / kMiB) + " MB"
                           : std::to_string(bytes) + " バイト";
}

[[noreturn]] void ThrowUnreadable(const std::string& path, const std::string& why) {
  throw TextFileError(path + ": ファイルを読めません (" + why + ")");
}

[[noreturn]] void ThrowUnwritable(const std::string& path, const std::string& why) {
  throw TextFileError(path + ": 書き込めません (" + why + ")");
}

constexpr const char* kNotRegular = "通常のファイルではありません";

// The file that path names: path itself, or the end of the chain of symbolic links it starts.
std::string FollowLinks(const std::string& path) {
  namespace fs = std::filesystem;
  std::string current = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    std::error_code ec;
    const fs::path target = fs::read_symlink(current, ec);
    if (ec) ThrowUnwritable(path, SystemErrorText(ec));
    current = target.is_absolute() ? target.string()
                                   : (fs::path(current).parent_path() / target).string();
  }
  ThrowUnwritable(path, ErrnoText(ELOOP));
}

std::string FolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

// Whether the existing file may be written. A file with no write permission bit at all is
// read-only for everyone, root included (whom the access check lets write anything).
bool MayWrite(const std::string& path, const struct stat& st) {
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
         faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// The lock the writers of one folder take turns with: held from creation to destruction. A
// folder that cannot be opened for the lock is written without it.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder)
      : m_Fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (m_Fd.get() < 0) return;
    while (flock(m_Fd.get(), LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  // Brings a rename in the folder to the disk.
  void Sync() const {
    if (m_Fd.get() >= 0) fsync(m_Fd.get());
  }

 private:
  Fd m_Fd;
};

// Replaces target (the file path names, links followed) with bytes; the caller holds the lock.
void ReplaceLocked(const std::string& path, const std::string& target, std::string_view bytes,
                   const FolderLock& lock) {
  struct stat st {};
  const bool exists = stat(target.c_str(), &st) == 0;
  if (!exists && errno != ENOENT) ThrowUnwritable(path, ErrnoText());
  if (exists && !S_ISREG(st.st_mode)) ThrowUnwritable(path, kNotRegular);
  if (exists && !MayWrite(target, st)) ThrowUnwritable(path, "読み取り専用のファイルです");

  // One fixed temporary name: whatever an interrupted attempt left there goes first (a link
  // there is removed, not followed).
  const std::string temp = TemporaryFileFor(target);
  if (unlink(temp.c_str()) != 0 && errno != ENOENT) ThrowUnwritable(path, ErrnoText());
  Fd fd(open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
             exists ? 0600 : 0644));
  if (fd.get() < 0) ThrowUnwritable(path, ErrnoText());

  auto fail = [&](const std::string& why) {
    fd.Close();
    unlink(temp.c_str());
    ThrowUnwritable(path, why);
  };

  if (exists) {
    // The replacement keeps the mode, and where it can the owner, of the file it replaces.
    if ((st.st_uid != geteuid() || st.st_gid != getegid()) &&
        fchown(fd.get(), st.st_uid, st.st_gid) != 0) {
      // Only root may give a file away; anyone else's copy stays theirs.
    }
    if (fchmod(fd.get(), st.st_mode & 07777) != 0) fail(ErrnoText());
  }

  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = write(fd.get(), p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(ErrnoText());
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (fsync(fd.get()) != 0) fail(ErrnoText());
  if (!fd.Close()) fail(ErrnoText());
  if (rename(temp.c_str(), target.c_str()) != 0) fail(ErrnoText());
  // The rename itself reaches the disk with the folder.
  lock.Sync();
}

}  // namespace

std::string ReadRegularFile(const std::string& path, size_t maxBytes) {
  // Anything but a regular file is turned away before it is opened, and opening does not wait
  // (for a FIFO without a writer, say) should the file change in between.
  struct stat st {};
  if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) ThrowUnreadable(path, kNotRegular);
  const Fd fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) throw TextFileError(path + ": ファイルを開けません (" + ErrnoText() + ")");
  if (fstat(fd.get(), &st) != 0) ThrowUnreadable(path, ErrnoText());
  if (!S_ISREG(st.st_mode)) ThrowUnreadable(path, kNotRegular);
  const std::string tooLarge = "ファイルが大きすぎます (上限 " + SizeText(maxBytes) + ")";
  if (static_cast<uintmax_t>(st.st_size) > maxBytes) ThrowUnreadable(path, tooLarge);

  std::string bytes;
  bytes.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    const ssize_t n = read(fd.get(), buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowUnreadable(path, ErrnoText());
    }
    // The file may grow while it is read.
    if (bytes.size() + static_cast<size_t>(n) > maxBytes) ThrowUnreadable(path, tooLarge);
    bytes.append(buf, static_cast<size_t>(n));
  }
  return bytes;
}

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

std::string DecodeUtf16(std::string_view bytes, bool bigEndian, const std::string& name) {
  std::string text;
  if (!Convert(bigEndian ? "UTF-16BE" : "UTF-16LE", "UTF-8", bytes, text)) {
    throw TextFileError(name + ": UTF-16 として読めない文字があります");
  }
  return text;
}

std::string EncodeText(const TextFileContent& content, const std::string& name,
                       Unencodable unencodable) {
  if (content.encoding == TextEncoding::Utf8) {
    return content.bom ? std::string(kBom) + content.text : content.text;
  }
  std::string out;
  if (!Convert("UTF-8", "CP932", content.text, out, unencodable == Unencodable::Question)) {
    throw TextFileError(name + ": Shift-JIS で書けない文字があります");
  }
  return out;
}

TextFileContent ReadTextFile(const std::string& path, size_t maxBytes) {
  return DecodeText(ReadRegularFile(path, maxBytes), path);
}

std::string TemporaryFileFor(const std::string& path) { return path + ".temp"; }

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  const std::string target = FollowLinks(path);
  // Two writers in one folder would share the temporary file; they take turns.
  const FolderLock lock(FolderOf(target));
  ReplaceLocked(path, target, bytes, lock);
}

bool WriteNewFileAtomically(const std::string& path, std::string_view bytes) {
  const std::string target = FollowLinks(path);
  const FolderLock lock(FolderOf(target));
  struct stat st {};
  if (lstat(target.c_str(), &st) == 0) return false;
  if (errno != ENOENT) ThrowUnwritable(path, ErrnoText());
  ReplaceLocked(path, target, bytes, lock);
  return true;
}

void UpdateFileAtomically(
    const std::string& path, size_t maxBytes,
    const std::function<std::optional<std::string>(const std::optional<std::string>& bytes)>&
        change) {
  const std::string target = FollowLinks(path);
  const FolderLock lock(FolderOf(target));
  std::optional<std::string> bytes;
  struct stat st {};
  if (stat(target.c_str(), &st) == 0) {
    bytes = ReadRegularFile(path, maxBytes);
  } else if (errno != ENOENT) {
    ThrowUnreadable(path, ErrnoText());
  }
  const std::optional<std::string> replacement = change(bytes);
  if (replacement) ReplaceLocked(path, target, *replacement, lock);
}

void WriteTextFile(const std::string& path, const TextFileContent& content,
                   Unencodable unencodable) {
  WriteFileAtomically(path, EncodeText(content, path, unencodable));
}

bool NextLine(std::string_view& text, std::string_view& line) {
  if (text.empty()) return false;
  const size_t end = text.find_first_of("\r\n");
  if (end == std::string_view::npos) {
    line = text;
    text = {};
    return true;
  }
  line = text.substr(0, end);
  const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
  text.remove_prefix(end + (crLf ? 2 : 1));
  return true;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string_view line;
  while (NextLine(text, line)) lines.emplace_back(line);
  return lines;
}

}  // namespace orvanta
