#include "platform/sdl/run_folder.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <system_error>

namespace tt::sdl {
namespace {

namespace fs = std::filesystem;

constexpr auto kLocklessAge = std::chrono::hours(24);

bool ownedByUs(const fs::path& p) {
  struct stat st;
  return ::lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

bool isOurs(const std::string& name) {
  return name.rfind(RunFolder::kPrefix, 0) == 0 && name.size() > std::char_traits<char>::length(RunFolder::kPrefix);
}

// Only what a run puts there: the store's files and the lock (or the lock on its way to its name).
bool holdsOnlyRunFiles(const fs::path& dir) {
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string n = it->path().filename().string();
    if (n.rfind("progress.db", 0) != 0 && n.rfind(RunFolder::kLockName, 0) != 0) return false;
  }
  return !ec;
}

bool olderThan(const fs::path& p, std::chrono::hours age) {
  struct stat st;
  if (::lstat(p.c_str(), &st) != 0) return false;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return now - std::chrono::seconds(st.st_mtime) > age;
}

}  // namespace

int RunFolder::clearStale(const std::string& parent) {
  int removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path dir = it->path();
    if (!isOurs(dir.filename().string()) || !ownedByUs(dir)) continue;
    const fs::path lock = dir / kLockName;
    const int fd = ::open(lock.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    std::error_code rm;
    if (fd < 0) {
      if (olderThan(dir, kLocklessAge) && holdsOnlyRunFiles(dir) && fs::remove_all(dir, rm) > 0 && !rm) ++removed;
      continue;
    }
    // Held by a live run: not ours to touch. Taken: its run is gone, and we hold it while removing.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && fs::exists(lock, rm) && fs::remove_all(dir, rm) > 0 && !rm) ++removed;
    ::close(fd);
  }
  return removed;
}

std::unique_ptr<RunFolder> RunFolder::create(std::string& error, const std::string& parentIn) {
  std::error_code ec;
  const std::string parent = parentIn.empty() ? fs::temp_directory_path(ec).string() : parentIn;
  if (ec) {
    error = "there is no temporary folder (" + ec.message() + ")";
    return nullptr;
  }
  clearStale(parent);
  std::random_device seed;
  std::mt19937_64 rng((static_cast<std::uint64_t>(seed()) << 32) ^ seed() ^ static_cast<std::uint64_t>(::getpid()));
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path dir = fs::path(parent) / (kPrefix + std::to_string(rng() % 1000000000000ULL));
    if (::mkdir(dir.c_str(), 0700) != 0) continue;  // taken, or the parent refuses: try another name
    // The lock is taken under another name and only then given its own, so a run clearing stale folders
    // never finds our lock free.
    const fs::path staging = dir / (std::string(kLockName) + "-new");
    const int fd = ::open(staging.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::rename(staging.c_str(), (dir / kLockName).c_str()) == 0)
      return std::unique_ptr<RunFolder>(new RunFolder(dir.string(), fd));
    if (fd >= 0) ::close(fd);
    fs::remove_all(dir, ec);
  }
  error = "no folder could be made in " + parent;
  return nullptr;
}

RunFolder::~RunFolder() {
  std::error_code ec;
  fs::remove_all(path_, ec);
  if (lockFd_ >= 0) ::close(lockFd_);
}

}  // namespace tt::sdl
