#include "shell/reclam_rewards.hpp"

#include <cstdint>
#include <limits>
#include <string>

#include "heroes/warrior_stats.hpp"
#include "heroes/wizard_stats.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "progress/choesn_hero.hpp"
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

// Stored counters are untrusted: sums saturate to the 32-bit range instead of overflowing.
int addSaturated(int a, int b) {
  std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

void show(const Ref<Image>& panel) {
  if (panel) panel.object()->setActive(true);
}

}  // namespace

void ReclamRewards::start() {
  initializeAds(engine());
  PrefsStore& store = engine().store();
  if (store.hasKey("rewards")) rewards = store.getInt("rewards");
  if (store.hasKey("AdvertGold")) AdvertGold = store.getInt("AdvertGold");
  if (store.getInt("DLevelChose") == 0) show(diffLevelChose);
}

void ReclamRewards::update() {
  if (rewardsText) rewardsText->text = std::to_string(rewards);
  if (AdvertGoldText) AdvertGoldText->text = std::to_string(AdvertGold);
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
  if (ads.isReady() && !menushow) {
    ads.show();
    menushow = true;
  }
}

void ReclamRewards::showRewards() {
  AdService& ads = engine().ads();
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
  WarriorStats* warrior = choice && choice->isWarrior() ? choice->Hero->getComponent<WarriorStats>() : nullptr;
  WizardStats* wizard = choice && choice->isWizard() ? choice->Hero->getComponent<WizardStats>() : nullptr;
  // Nobody to pay: keep the token and the payout step rather than spend them for nothing.
  if (!warrior && !wizard) return;
  PrefsStore& store = engine().store();
  if (warrior) {
    warrior->Gold = addSaturated(warrior->Gold, AdvertGold);
    store.setInt("WarriorGold", warrior->Gold);
  }
  if (wizard) {
    wizard->Gold = addSaturated(wizard->Gold, AdvertGold);
    store.setInt("WizardGold", wizard->Gold);
  }
  rewards = addSaturated(rewards, -1);
  store.setInt("rewards", rewards);
  AdvertGold = addSaturated(AdvertGold, 50);
  store.setInt("AdvertGold", AdvertGold);
  store.commit();
}

void ReclamRewards::dlevelchose() {
  // Left uncommitted: the difficulty preset the same button applies next commits it.
  engine().store().setInt("DLevelChose", 1);
}

}  // namespace tt
