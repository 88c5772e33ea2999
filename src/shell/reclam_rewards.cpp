/*
 * Keeps the player's advert tokens and the gold the next video pays, and turns a watched video
 * into gold for the current hero. start loads both numbers from the store and update copies them
 * to the labels each frame. showRewards only asks for the video; tokens and gold change later, in
 * advertResult, once the advert service reports how it ended. update also polls Losses, so raising
 * that count is enough to bring on an ordinary advert.
 */
#include "shell/reclam_rewards.hpp"

#include <string>

#include "platform/core/engine.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "progress/choesn_hero.hpp"
#include "progress/combat.hpp"
#include "progress/fight_hero.hpp"
#include "progress/save_keys.hpp"
#include "shell/english_text.hpp"

namespace tt {

void ReclamRewards::reflect(TypeBuilder<ReclamRewards>& b) {
  b.field("cam", &ReclamRewards::cam)
      .privateField("menushow", &ReclamRewards::menushow)
      .field("rewards", &ReclamRewards::rewards)
      .field("AdvertGold", &ReclamRewards::AdvertGold)
      .field("AdvertGoldText", &ReclamRewards::AdvertGoldText)
      .field("rewardsText", &ReclamRewards::rewardsText)
      .field("errorNotSup", &ReclamRewards::errorNotSup)
      .field("errorNotReady", &ReclamRewards::errorNotReady)
      .field("Losses", &ReclamRewards::Losses)
      .field("diffLevelChose", &ReclamRewards::diffLevelChose);
  b.op("showRewards", &ReclamRewards::showRewards)
      .op("showMenu", &ReclamRewards::showMenu)
      .op("showAdv", &ReclamRewards::showAdv)
      .op("dlevelchose", &ReclamRewards::dlevelchose);
}
TT_REGISTER(ReclamRewards)

namespace {

void show(const Ref<Image>& panel) {
  if (panel) panel.object()->setActive(true);
}

}  // namespace

void ReclamRewards::start() {
  initializeAds(engine());
  PrefsStore& store = engine().store();
  // A key not yet saved leaves the field's present value, so the payout is not overwritten with
  // zero.
  if (store.hasKey(keys::kAdvertTokens)) rewards = store.getInt(keys::kAdvertTokens);
  if (store.hasKey(keys::kAdvertGold)) AdvertGold = store.getInt(keys::kAdvertGold);
  if (store.getInt(keys::kDifficultyChosen) == 0) show(diffLevelChose);
}

void ReclamRewards::update() {
  if (rewardsText) rewardsText->text = std::to_string(rewards);
  if (AdvertGoldText) AdvertGoldText->text = std::to_string(AdvertGold);
  // The count restarts even when no advert was ready, so the next try comes after three more
  // losses.
  if (Losses >= 3) {
    showAdv();
    Losses = 0;
  }
}

void ReclamRewards::showAdv() {
  AdService& ads = engine().ads();
  if (ads.isReady()) ads.show();
}

void ReclamRewards::showMenu() {
  AdService& ads = engine().ads();
  // The flag is set only after a show, so a call made while nothing is ready leaves a later one
  // free to try.
  if (ads.isReady() && !menushow) {
    ads.show();
    menushow = true;
  }
}

void ReclamRewards::showRewards() {
  AdService& ads = engine().ads();
  // Readiness is tested before the tokens: with a video ready but no tokens, nothing is shown. The
  // token is not taken here, so an unfinished video costs nothing.
  if (!ads.isReady(kRewardedPlacement)) {
    show(errorNotReady);
  } else if (rewards > 0) {
    // The result may arrive after a scene reload destroyed this component: reach it through a checked ref.
    Ref<ReclamRewards> self(this);
    ads.show(kRewardedPlacement, [self](AdResult r) {
      if (ReclamRewards* rr = self.get()) rr->advertResult(r);
    });
  }
  if (!ads.isSupported()) show(errorNotSup);
}

void ReclamRewards::advertResult(AdResult result) {
  if (result != AdResult::Finished) return;
  auto* choice = hubGet<ChoesnHero>(cam);
  HeroPurse* hero =
      choice && (choice->isWarrior() || choice->isWizard()) ? choice->Hero->getComponent<HeroPurse>() : nullptr;
  // Nobody to pay: keep the token and the payout step rather than spend them for nothing.
  if (!hero) return;
  PrefsStore& store = engine().store();
  PrefsStore::Group pay(store);  // the gold, the token spent and the next payout step go together
  // The hero is paid before the payout grows. With 2 tokens and 150 gold, he gets 150, 1 token
  // remains and the next video pays 200.
  hero->creditGold(AdvertGold);
  rewards = addSaturated(rewards, -1);
  store.setInt(keys::kAdvertTokens, rewards);
  AdvertGold = addSaturated(AdvertGold, 50);
  store.setInt(keys::kAdvertGold, AdvertGold);
  store.commit();
}

void ReclamRewards::dlevelchose() {
  // Left uncommitted: the difficulty preset the same button applies next commits it.
  engine().store().setInt(keys::kDifficultyChosen, 1);
}

}  // namespace tt
