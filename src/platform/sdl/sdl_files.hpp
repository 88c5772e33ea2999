#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/core/asset_files.hpp"

namespace tt::sdl {

// The game's assets read through SDL's file functions, which on a phone reach the files packed into the
// app (by their names, relative to its assets) and on desktop read the folder under `root`.
class SdlFiles final : public AssetFiles {
 public:
  explicit SdlFiles(std::string root) : root_(withSlash(std::move(root))) {}
  std::optional<std::string> read(const std::string& name, std::string& why) const override;
  std::string where(const std::string& name) const override { return root_ + name; }

 private:
  std::string root_;
};

// Where the game's assets are: `given` (--data) when not empty; else, on desktop, the folder `assets`
// beside the executable, and on a phone the app's own assets.
std::string assetRoot(const std::string& given);

// Makes the assets under assetRoot(given) the ones the game reads.
void useGameAssets(const std::string& given);

}  // namespace tt::sdl
