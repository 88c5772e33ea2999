// Every test reads the game's files from the assets the build laid out beside the test binary, through the
// plain-file version of the asset service; a test that needs other files installs its own and puts these
// back.
#include "platform/core/asset_files.hpp"

namespace {
const bool kAssetsInstalled = (tt::useAssets(std::make_shared<tt::FolderFiles>(TT_ASSETS_DIR)), true);
}  // namespace
