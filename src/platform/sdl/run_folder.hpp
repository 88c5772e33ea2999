#pragma once
#include <memory>
#include <string>

namespace tt::sdl {

// A fresh folder for one headless run's saved progress, removed when the run ends. A run that dies
// (killed, crashed) cannot remove its own, so every new one first clears the folders of runs that are
// gone: those of this user that carry our lock file and whose lock no live process holds. The lock is
// the operating system's, so it goes with its process however that process ends, and a folder of a run
// that is still going is never touched.
class RunFolder {
 public:
  static constexpr const char* kPrefix = "tentrials-";
  static constexpr const char* kLockName = ".lock";

  // Under `parent` (the system's temporary folder when empty). Null, with the reason, when no folder
  // could be made.
  static std::unique_ptr<RunFolder> create(std::string& error, const std::string& parent = "");
  ~RunFolder();
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;
  const std::string& path() const { return path_; }

  // Removes the folders of runs that are gone; returns how many. Folders without a lock (left by older
  // builds, or by a run killed while it made its own) go only when over a day old and holding nothing
  // but saved-progress files.
  static int clearStale(const std::string& parent);

 private:
  RunFolder(std::string path, int lockFd) : path_(std::move(path)), lockFd_(lockFd) {}
  std::string path_;
  int lockFd_ = -1;
};

}  // namespace tt::sdl
