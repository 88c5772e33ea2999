/*
 * Hands out game files as whole strings by name, from a folder or from memory, through one
 * process-wide set that useAssets swaps. Until a set is installed, a placeholder answers each read
 * with an error. Reads report trouble as an empty optional plus a reason in `why`, while useAssets
 * throws on null, so assets() can dereference without a check.
 */
#include "platform/core/asset_files.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tt {

namespace {

// Reading before an asset root is set is a fault of the program, not of the files: every read says so.
class NoAssets final : public AssetFiles {
 public:
  std::optional<std::string> read(const std::string&, std::string& why) const override {
    why = "no asset folder was set before the game read its files";
    return std::nullopt;
  }
  std::string where(const std::string& name) const override { return name; }
};

struct Installed {
  std::shared_ptr<const AssetFiles> files = std::make_shared<NoAssets>();
  unsigned version = 0;
};

// Built on first use, so code running during static initialisation can already call assets().
Installed& installed() {
  static Installed i;
  return i;
}

}  // namespace

std::string withSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

FolderFiles::FolderFiles(std::string root) : root_(withSlash(std::move(root))) {}

std::optional<std::string> FolderFiles::read(const std::string& name, std::string& why) const {
  const std::string path = root_ + name;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    why = std::filesystem::exists(path, ec) ? "not a file" : "missing or not readable";
    return std::nullopt;
  }
  const auto size = std::filesystem::file_size(path, ec);
  // `ec` is tested first to pick the message, and the size limit comes before the buffer is
  // allocated.
  if (ec || size > kMaxBytes) {
    why = ec ? "missing or not readable" : "too large for a game file";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  // A file that delivers fewer bytes than its reported size fails here instead of being returned
  // padded with zeros.
  if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    why = "missing or not readable";
    return std::nullopt;
  }
  return bytes;
}

std::optional<std::string> MemoryFiles::read(const std::string& name, std::string& why) const {
  auto it = files.find(name);
  if (it == files.end()) {
    why = "missing or not readable";
    return std::nullopt;
  }
  return it->second;
}

std::shared_ptr<const AssetFiles> useAssets(std::shared_ptr<const AssetFiles> files) {
  if (!files) throw std::invalid_argument("useAssets needs a set of files");
  // After the swap `files` holds the replaced set, which the caller can install again later. A
  // reference taken earlier from assets() stays valid only while someone still holds that set.
  std::swap(installed().files, files);
  ++installed().version;
  return files;
}

const AssetFiles& assets() { return *installed().files; }

unsigned assetsVersion() { return installed().version; }

}  // namespace tt
