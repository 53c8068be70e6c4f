// The platform layer on POSIX systems (Linux): files, the current folder and
// the clock.

#include <fcntl.h>
#include <langinfo.h>
#include <limits.h>
#include <locale.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>

#include "core/errors.h"
#include "core/texts.h"
#include "output/platform_internal.h"

namespace perekhod {

namespace {

constexpr platform::detail::ErrorMessage kFileErrors[] = {
    {ENOENT, Text::FileNotFound},         {ENOTDIR, Text::InvalidFileName},
    {ENAMETOOLONG, Text::InvalidFileName}, {EMFILE, Text::TooManyOpenFiles},
    {ENFILE, Text::TooManyOpenFiles},     {EACCES, Text::FileAccessDenied},
    {EPERM, Text::FileAccessDenied},      {EISDIR, Text::FileAccessDenied},
    {EROFS, Text::FileAccessDenied},      {ETXTBSY, Text::FileAccessDenied},
};

// A failure of the file or folder `name`.
[[noreturn]] void Fail(int errorNumber, const std::string& name) {
  throw PlatformError(FileErrorMessage(errorNumber), name);
}

// The first bytes of a file's own name that the temporary file's name repeats,
// so that the temporary name stays short whatever the name's length.
constexpr std::size_t kTemporaryStemBytes = 64;

// A name beside `name` that no other writer picks: ".<name>.<16 random hex digits>"
// in the same folder.
std::string TemporaryNameBeside(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  std::uint64_t random = 0;
  if (::getrandom(&random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
    // Without the kernel's random numbers, the process and the clock make the name.
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    random = (static_cast<std::uint64_t>(::getpid()) << 40) ^ static_cast<std::uint64_t>(now.tv_nsec) ^
             (static_cast<std::uint64_t>(now.tv_sec) << 20);
  }
  std::string hex(16, '0');
  for (char& c : hex) {
    c = "0123456789abcdef"[random & 0xF];
    random >>= 4;
  }
  return name.substr(0, start) + "." + name.substr(start, kTemporaryStemBytes) + "." + hex;
}

int OpenNewFile(const std::string& path) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Gives the new file what a truncating write would have kept of the old one: its
// permission bits, and its owner and group where this user may set them (the
// owner stays the writer's otherwise).
void KeepAttributes(int fd, const struct stat& old) {
  struct stat fresh {};
  if (::fstat(fd, &fresh) != 0) return;
  if (fresh.st_uid != old.st_uid || fresh.st_gid != old.st_gid) {
    // Best effort: a user who may not give the file away keeps it as the writer's own.
    [[maybe_unused]] const int given = ::fchown(fd, old.st_uid, old.st_gid);
  }
  if ((fresh.st_mode & 0777) != (old.st_mode & 0777)) (void)::fchmod(fd, old.st_mode & 0777);
}

// The signals that interrupt a run: Ctrl+C, a request to end, a terminal that
// went away.
constexpr int kInterrupts[] = {SIGINT, SIGTERM, SIGHUP};

// The temporary file being written, for the interrupt handler: its name (as
// opened, relative to the current folder) and whether there is one. Changed only
// while the interrupts are held back, so the handler never sees half a name.
char gTemporaryName[PATH_MAX];
volatile sig_atomic_t gTemporaryHeld = 0;

sigset_t InterruptSet() {
  sigset_t set;
  ::sigemptyset(&set);
  for (const int signal : kInterrupts) ::sigaddset(&set, signal);
  return set;
}

// Holds the interrupts back for its lifetime; one that arrives meanwhile is
// handled when it ends.
class InterruptsHeldBack {
 public:
  InterruptsHeldBack() {
    const sigset_t set = InterruptSet();
    ::pthread_sigmask(SIG_BLOCK, &set, &previous_);
  }
  ~InterruptsHeldBack() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  InterruptsHeldBack(const InterruptsHeldBack&) = delete;
  InterruptsHeldBack& operator=(const InterruptsHeldBack&) = delete;

 private:
  sigset_t previous_;
};

// Removes the temporary file being written and ends the program with 128 + the
// signal's number; only async-signal-safe calls.
extern "C" void EndOnInterrupt(int signal) {
  if (gTemporaryHeld != 0) ::unlink(gTemporaryName);
  ::_exit(128 + signal);
}

// Ends a temporary file's life: renamed over its name (`name` given) or removed.
// Returns the rename's error number, or 0.
int EndTemporary(const std::string& temporary, const std::string* name) {
  const InterruptsHeldBack heldBack;
  int error = 0;
  if (name != nullptr && ::rename(temporary.c_str(), name->c_str()) != 0) error = errno;
  if (name == nullptr || error != 0) ::unlink(temporary.c_str());
  gTemporaryHeld = 0;
  return error;
}

// What ReplaceFile refuses before it writes: a folder at the name, or a regular
// file there that the user may not write (as a truncating open would refuse it:
// read-only, busy as a running program, or on a read-only file system). Returns
// whether a regular file is there, its status in `old`.
bool CheckTarget(const std::string& name, struct stat& old) {
  if (::lstat(name.c_str(), &old) != 0) {
    if (errno != ENOENT) Fail(errno, name);
    return false;
  }
  if (S_ISDIR(old.st_mode)) Fail(EISDIR, name);
  if (!S_ISREG(old.st_mode)) return false;
  if (::faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) != 0) Fail(errno, name);
  return true;
}

// Creates a new hidden file beside `name` for writing, its name in `temporary`.
// An interrupt until EndTemporary removes it.
int CreateTemporaryBeside(const std::string& name, std::string& temporary) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = TemporaryNameBeside(name);
    const InterruptsHeldBack heldBack;
    const int fd = OpenNewFile(temporary);
    if (fd >= 0) {
      // A name that open() takes fits: PATH_MAX counts its closing NUL.
      if (temporary.size() < sizeof gTemporaryName) {
        std::memcpy(gTemporaryName, temporary.c_str(), temporary.size() + 1);
        gTemporaryHeld = 1;
      }
      return fd;
    }
    if (errno != EEXIST) Fail(errno, name);
  }
  Fail(EEXIST, name);
}

// The user's time settings (LC_TIME from the environment, the C locale where it
// names none that is installed), opened once for the life of the process.
locale_t UserTimeLocale() {
  static const locale_t user = [] {
    const locale_t found = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(nullptr));
    return found != static_cast<locale_t>(nullptr)
               ? found
               : newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(nullptr));
  }();
  return user;
}

std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

platform::detail::CivilTime Civil(const std::tm& t) {
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

// `moment` formatted with one of the user's LC_TIME patterns.
std::string InUserFormat(const std::tm& moment, nl_item pattern) {
  const locale_t user = UserTimeLocale();
  char buffer[256];
  const std::size_t n = strftime_l(buffer, sizeof buffer, nl_langinfo_l(pattern, user), &moment, user);
  return std::string(buffer, n);
}

}  // namespace

namespace platform {

std::span<const detail::ErrorMessage> detail::KnownFileErrors() { return kFileErrors; }

void ReplaceFile(const std::string& name, std::string_view bytes) {
  struct stat old {};
  const bool keepOld = CheckTarget(name, old);
  std::string temporary;
  const int fd = CreateTemporaryBeside(name, temporary);

  int error = 0;
  if (!WriteAll(fd, bytes)) error = errno;
  if (error == 0 && keepOld) KeepAttributes(fd, old);
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  const auto ended = EndTemporary(temporary, error == 0 ? &name : nullptr);
  if (error == 0) error = ended;
  if (error != 0) Fail(error, name);
}

void CheckReplaceable(const std::string& name) {
  struct stat old {};
  CheckTarget(name, old);
  std::string temporary;
  ::close(CreateTemporaryBeside(name, temporary));
  EndTemporary(temporary, nullptr);
}

void EndCleanlyOnInterrupt() {
  struct sigaction action {};
  action.sa_handler = EndOnInterrupt;
  action.sa_mask = InterruptSet();
  for (const int signal : kInterrupts) {
    struct sigaction previous {};
    // An interrupt ignored from the start (nohup, a background job) stays ignored.
    if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
    ::sigaction(signal, &action, nullptr);
  }
}

std::string AbsoluteName(const std::string& name) {
  if (name.empty()) Fail(EINVAL, name);
  if (name.front() == '/') return name;
  std::string folder(256, '\0');
  while (::getcwd(folder.data(), folder.size()) == nullptr) {
    if (errno != ERANGE) Fail(errno, name);
    folder.resize(folder.size() * 2);
  }
  folder.resize(folder.find('\0'));
  return NameInFolder(folder, name);
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat first {}, second {};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

std::string ReadWholeFile(const std::string& name) {
  int fd;
  do {
    fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) Fail(errno, name);
  std::string text;
  char buffer[1 << 16];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = n < 0 ? errno : 0;
      ::close(fd);
      if (error != 0) Fail(error, name);
      return text;
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
}

std::string NameInFolder(const std::string& folder, const std::string& name) {
  if (folder.empty() || (!name.empty() && name.front() == '/')) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

void ChangeCurrentFolder(const std::string& folder) {
  if (::chdir(folder.c_str()) != 0) Fail(errno, folder);
}

DateTimeTexts UserDateTimeTexts() {
  const std::tm day = LocalNow();
  DateTimeTexts texts{InUserFormat(day, D_FMT), {}};
  const std::tm moment = LocalNow();
  texts.time = InUserFormat(moment, T_FMT);
  return detail::EncodableOrFixed(texts, Civil(day), Civil(moment));
}

Language UserLanguage() { return detail::LocaleVariablesLanguage().value_or(Language::Russian); }

}  // namespace platform

}  // namespace perekhod
