#include "output/text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "core/errors.h"
#include "output/cp1251.h"

namespace {

struct ErrnoMessage {
  int errorNumber;
  const char* message;
};

constexpr ErrnoMessage kFileErrors[] = {
    {ENOENT, "File not found"},       {ENOTDIR, "Invalid filename"},
    {ENAMETOOLONG, "Invalid filename"}, {EMFILE, "Too many open files"},
    {ENFILE, "Too many open files"},  {EACCES, "File access denied"},
    {EPERM, "File access denied"},    {EISDIR, "File access denied"},
    {EROFS, "File access denied"},    {ETXTBSY, "File access denied"},
};

[[noreturn]] void Fail(int errorNumber) { throw PlatformError(FileErrorMessage(errorNumber)); }

// An open output file. The lines are gathered and written in one go at the
// close (or sooner, should they grow large): the bytes on disk and the first
// failure reported are what writing line by line would give.
class OutputFile {
 public:
  explicit OutputFile(const std::string& name) {
    do {
      fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) Fail(errno);
  }
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile() {
    if (fd_ >= 0) ::close(fd_);
  }

  void WriteLine(const std::string& utf8) {
    buffer_ += ToCp1251(utf8);
    buffer_ += "\r\n";
    if (buffer_.size() >= kFlushSize) Flush();
  }

  void Close() {
    Flush();
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) Fail(errno);
  }

 private:
  static constexpr std::size_t kFlushSize = 1 << 16;

  void Flush() {
    std::size_t done = 0;
    while (done < buffer_.size()) {
      const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
      if (n < 0) {
        if (errno == EINTR) continue;
        Fail(errno);
      }
      done += static_cast<std::size_t>(n);
    }
    buffer_.clear();
  }

  int fd_ = -1;
  std::string buffer_;
};

}  // namespace

std::string FileErrorMessage(int errorNumber) {
  for (const auto& entry : kFileErrors) {
    if (entry.errorNumber == errorNumber) return entry.message;
  }
  std::string text = "I/O error ";
  if (errorNumber < 0) {
    text += '-';
    errorNumber = -errorNumber;
  }
  const std::size_t start = text.size();
  do {
    text.insert(text.begin() + static_cast<std::ptrdiff_t>(start), static_cast<char>('0' + errorNumber % 10));
    errorNumber /= 10;
  } while (errorNumber != 0);
  return text;
}

void WriteTextFile(const std::string& fileName, const std::vector<std::string>& lines) {
  OutputFile file(fileName);
  for (const auto& line : lines) file.WriteLine(line);
  file.Close();
}
