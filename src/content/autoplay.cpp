#include "content/autoplay.hpp"

namespace tt {

std::string runAutoplayFight(Engine&, Console&, const std::string&, int, int, const std::string&) {
  return "error: the autoplay bot needs a fight to play";
}

std::string autoplayCommand(Engine&, const std::string&) { return "error: autoplay is not built yet"; }

}  // namespace tt
