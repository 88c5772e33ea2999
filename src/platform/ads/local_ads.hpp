#pragma once
#include <string>

#include "platform/ads/ad_service.hpp"

namespace tt {

// An advert provider that needs no network: a full-screen "advert" with a visible countdown. It can be
// watched to the end (Finished) or closed early with its skip button (Skipped). Switches make it report
// "not ready" or "not supported" so every path of the game can be exercised.
class LocalAdService final : public AdService {
 public:
  float rewardedSeconds = 5.0f;  // length of a rewarded advert
  float plainSeconds = 3.0f;     // length of an ordinary advert
  bool supported = true;
  bool ready = true;
  bool russian = false;  // the advert's own words follow the game's language
  void setRussian(bool on) override { russian = on; }

  bool isSupported() const override { return supported; }
  void initialize(const std::string& gameId, bool testMode) override;
  bool isInitialized() const override { return initialized_; }
  bool isReady(const std::string& placement = "") const override;
  void show(const std::string& placement = "", std::function<void(AdResult)> onResult = nullptr) override;
  bool isShowing() const override { return showing_; }
  void tick(float realDt) override;
  void handlePointers(const std::vector<PointerEvent>& events, int w, int h) override;
  void drawOverlay(Canvas& canvas) override;

  // The console and tests close the advert as a player would.
  void skip();
  void finishNow();
  float remaining() const { return remaining_; }
  const std::string& placement() const { return placement_; }
  int initializeCalls() const { return initCalls_; }
  int shown() const { return shownCount_; }

 private:
  void close(AdResult r);
  bool initialized_ = false;
  int initCalls_ = 0;
  bool showing_ = false;
  bool skipRequested_ = false;
  bool pendingResult_ = false;
  AdResult result_ = AdResult::Failed;
  float remaining_ = 0, length_ = 0;
  float sinceShow_ = 0;
  std::string placement_;
  std::function<void(AdResult)> callback_;
  int shownCount_ = 0;
};

}  // namespace tt
