#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/input/input.hpp"

namespace tt {

enum class AdResult { Finished, Skipped, Failed };

// A rewarded-video advertising service. Results are delivered on the game's update thread, in a later
// frame than the show() call.
class AdService {
 public:
  virtual ~AdService() = default;
  virtual bool isSupported() const = 0;
  virtual void initialize(const std::string& gameId, bool testMode) = 0;  // idempotent
  virtual bool isInitialized() const = 0;
  virtual bool isReady(const std::string& placement = "") const = 0;      // "" = the default placement
  virtual void show(const std::string& placement = "",
                    std::function<void(AdResult)> onResult = nullptr) = 0;
  virtual bool isShowing() const = 0;
  // Called once per frame by the frame loop with the real (unscaled) frame time.
  virtual void tick(float realDt) = 0;
  // While an advert covers the screen it takes the pointer events and draws over everything.
  virtual void handlePointers(const std::vector<PointerEvent>& /*events*/, int /*w*/, int /*h*/) {}
  virtual void drawOverlay(class Canvas& /*canvas*/) {}
  // The language of the advert's own words, where the service has any.
  virtual void setRussian(bool /*russian*/) {}
};

}  // namespace tt
