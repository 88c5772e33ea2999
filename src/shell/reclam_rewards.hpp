#pragma once
#include "platform/ads/ad_service.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

class Image;
class Text;

// Rewarded adverts on the hub: each token buys one rewarded video that pays the current hero AdvertGold,
// which then grows by 50; every third lost fight shows an ordinary advert; the difficulty panel greets a
// fresh install.
class ReclamRewards : public ComponentOf<ReclamRewards> {
  TT_COMPONENT(ReclamRewards)
  static constexpr const char* kRewardedPlacement = "rewardedVideo";

  ObjRef cam;
  int rewards = 0;
  int AdvertGold = 150;
  Ref<Text> AdvertGoldText;
  Ref<Text> rewardsText;
  Ref<Image> errorNotSup;
  Ref<Image> errorNotReady;
  int Losses = 0;
  Ref<Image> diffLevelChose;

  void start() override;
  void update() override;

  void showRewards();
  void showMenu();
  void showAdv();
  void dlevelchose();

  // The rewarded video's result; only Finished pays.
  void advertResult(AdResult result);

 private:
  bool menushow = false;
};

}  // namespace tt
