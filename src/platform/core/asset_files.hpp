#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace tt {

// The files the game ships (the data tables, the font, anything added beside them), read whole by a name
// under one asset root, folders separated by '/'. On a phone the root is the package's assets, which only
// SDL reaches; on desktop it is a folder. The game opens no other file to read it.
class AssetFiles {
 public:
  virtual ~AssetFiles() = default;
  // The whole file, or nothing with `why` saying what went wrong ("missing or not readable").
  virtual std::optional<std::string> read(const std::string& name, std::string& why) const = 0;
  // The file as messages name it: its path under the root.
  virtual std::string where(const std::string& name) const = 0;

  // Larger than any file the game ships by far: a name that leads somewhere else (a device, a folder
  // that reports a huge size) is refused rather than read.
  static constexpr std::size_t kMaxBytes = 64u << 20;
};

// A folder of plain files, for tests and tools that run without SDL.
class FolderFiles final : public AssetFiles {
 public:
  explicit FolderFiles(std::string root);
  std::optional<std::string> read(const std::string& name, std::string& why) const override;
  std::string where(const std::string& name) const override { return root_ + name; }

 private:
  std::string root_;  // with its trailing '/', or empty for names relative to the working folder
};

// Files held in memory, by name.
class MemoryFiles final : public AssetFiles {
 public:
  std::map<std::string, std::string, std::less<>> files;
  std::optional<std::string> read(const std::string& name, std::string& why) const override;
  std::string where(const std::string& name) const override { return name; }
};

// The asset root the game reads from, set once at start (main, a test's set-up); returns the set it
// replaces. Reading before one is set fails, saying so.
std::shared_ptr<const AssetFiles> useAssets(std::shared_ptr<const AssetFiles> files);
const AssetFiles& assets();
// Changes with every useAssets: what was read from the files and kept (the content tables) is read again.
unsigned assetsVersion();

// `dir` with a trailing '/' unless it is empty or has one.
std::string withSlash(std::string dir);

}  // namespace tt
