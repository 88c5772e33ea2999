/*
 * Plays the hub's adverts against an in-memory store and a local advert service. load() fills the
 * store, builds the scene and runs the frame in which ReclamRewards reads its counters;
 * showRewards() then starts an advert, and watch() ends it and lets the result arrive. A finished
 * advert pays AdvertGold into the chosen hero's Gold, spends one of rewards and raises the next
 * payment by 50, all in one commit. The other tests cover what must pay nothing, the adverts that
 * give no gold and the difficulty panel. Changes to the advert service's support or readiness are
 * made before load(), so that the start-up sees them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "commit_log.hpp"
#include "test_support.hpp"
#include "heroes/warrior_stats.hpp"
#include "heroes/wizard_stats.hpp"
#include "platform/ads/local_ads.hpp"
#include "platform/app/app_services.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/core/engine.hpp"
#include "platform/store/memory_prefs.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "progress/choesn_hero.hpp"
#include "shell/reclam_rewards.hpp"

namespace tt {
namespace {

// A power of two, so the step is exact in binary and repeated frames add up without rounding
// drift.
constexpr float kDt = 1.0f / 64;

// The hub with its hero choice and the advert component, both heroes' stats, the labels and the panels.
class RewardsTest : public ::testing::Test {
 protected:
  void load(const std::vector<PrefsStore::Entry>& saved = {}) {
    // Assigns into the same object instead of replacing it, because the engine was constructed
    // with a reference to it.
    store = MemoryPrefs(saved);
    engine.registerScene(1, [this](Scene& s) { build(s); });
    engine.loadScene(1);
    // The component reads its saved counters in this first frame, so tests may look at them as
    // soon as load() returns.
    frame();
  }

  void build(Scene& s) {
    GameObject& hubObj = s.create("Hub");
    hub = &hubObj;
    choice = &hubObj.addComponent<ChoesnHero>();
    GameObject& w = s.create("Warrior");
    warrior = &w.addComponent<WarriorStats>();
    GameObject& z = s.create("Wizard");
    wizard = &z.addComponent<WizardStats>();
    choice->warrior = &w;
    choice->wizard = &z;

    // The panels start switched off, so one found on later was switched on by the component.
    auto panel = [&](const char* name) {
      GameObject& o = s.create(name);
      o.setActive(false);
      return &o.addComponent<Image>();
    };
    // The component shares the hub with the hero choice, so destroying the hub takes both away,
    // while the heroes' stats live on objects of their own.
    rr = &hubObj.addComponent<ReclamRewards>();
    rr->cam = &hubObj;
    rr->errorNotSup = panel("NotSupported");
    rr->errorNotReady = panel("NotReady");
    rr->diffLevelChose = panel("Difficulty");
    rr->rewardsText = &s.create("RewardsText").addComponent<Text>();
    rr->AdvertGoldText = &s.create("AdvertGoldText").addComponent<Text>();
  }

  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine.frame(kDt);
  }
  // Lets the showing advert end as the player chose and its result arrive.
  void watch(bool toTheEnd = true) {
    // A failed assertion here leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(ads.isShowing());
    if (toTheEnd)
      ads.finishNow();
    else
      ads.skip();
    // The result is not handled inside the call that ends the advert; these frames give it time to
    // be delivered.
    frame(3);
    ASSERT_FALSE(ads.isShowing());
  }
  bool shown(const Ref<Image>& panel) const { return panel.object()->activeSelf(); }

  MemoryPrefs store;
  NullAudioDevice audio;
  LocalAdService ads;
  testing::FakeApp app;
  // Declared after the four services it refers to, so it is constructed after them and destroyed
  // before them.
  Engine engine{store, audio, ads, app};
  GameObject* hub = nullptr;
  ChoesnHero* choice = nullptr;
  WarriorStats* warrior = nullptr;
  WizardStats* wizard = nullptr;
  ReclamRewards* rr = nullptr;
};

PrefsStore::Entry intKey(const std::string& k, int v) {
  PrefsStore::Entry e;
  e.key = k;
  e.i = v;
  return e;
}

// With DLevelChose saved as well, the store is that of a player who has already picked a
// difficulty.
TEST_F(RewardsTest, StartReadsTheCountersAndInitialisesTheService) {
  load({intKey("rewards", 4), intKey("AdvertGold", 300), intKey("DLevelChose", 1)});
  EXPECT_EQ(rr->rewards, 4);
  EXPECT_EQ(rr->AdvertGold, 300);
  EXPECT_TRUE(ads.isInitialized());
  EXPECT_EQ(rr->rewardsText->text, "4");
  EXPECT_EQ(rr->AdvertGoldText->text, "300");
}

// No AdvertGold is saved, so the payments begin at 150: the first advert pays 150, the second 200,
// together 350, and the next would pay 250.
TEST_F(RewardsTest, TwoFinishedAdvertsPay150Then200AndCommitTheKeys) {
  load({intKey("rewards", 2), intKey("DLevelChose", 1)});
  choice->choseWarrior();
  rr->showRewards();
  EXPECT_EQ(ads.placement(), "rewardedVideo");
  watch();
  EXPECT_EQ(warrior->Gold, 150);
  rr->showRewards();
  watch();
  EXPECT_EQ(warrior->Gold, 350);
  EXPECT_EQ(rr->rewards, 0);
  EXPECT_EQ(rr->AdvertGold, 250);
  // Everything survives a kill right now: it was committed.
  MemoryPrefs after = store.crashed();
  EXPECT_EQ(after.getInt("WarriorGold"), 350);
  EXPECT_EQ(after.getInt("rewards"), 0);
  EXPECT_EQ(after.getInt("AdvertGold"), 250);
  // Only the chosen hero's gold is written; the other's key is not even created.
  EXPECT_FALSE(after.hasKey("WizardGold"));
  // The labels are read after one more frame, since the component brings them up to date as frames
  // run.
  frame();
  EXPECT_EQ(rr->rewardsText->text, "0");
  EXPECT_EQ(rr->AdvertGoldText->text, "250");
}

// Gold, token and next payment must land together: were they committed apart, a kill in between
// could leave the gold paid with the token unspent, or the reverse.
TEST_F(RewardsTest, AnAdvertsPayIsSavedInOneCommitWithTheTokenSpentAndTheNextStep) {
  load({intKey("rewards", 2), intKey("DLevelChose", 1)});
  choice->choseWarrior();
  testing::CommitLog log(store);
  // Put in place after load(), so that commits made while starting up are not counted.
  engine.setStore(log);
  rr->showRewards();
  watch();
  ASSERT_EQ(log.commits.size(), 1u);
  EXPECT_EQ(log.commits[0].getInt("WarriorGold"), 150);
  EXPECT_EQ(log.commits[0].getInt("rewards"), 1);
  EXPECT_EQ(log.commits[0].getInt("AdvertGold"), 200);
  // The log is a local and goes before the fixture's engine does, so the engine is given back the
  // store that outlives it.
  engine.setStore(store);
}

TEST_F(RewardsTest, TheWizardIsPaidIntoHisOwnGold) {
  load({intKey("rewards", 1), intKey("AdvertGold", 400), intKey("WizardGold", 5)});
  choice->choseWizard();
  rr->showRewards();
  watch();
  // The 5 he had saved plus the saved payment of 400.
  EXPECT_EQ(wizard->Gold, 405);
  EXPECT_EQ(warrior->Gold, 0);
  EXPECT_EQ(store.crashed().getInt("WizardGold"), 405);
}

TEST_F(RewardsTest, SkippedOrFailedAdvertsPayNothing) {
  load({intKey("rewards", 2)});
  choice->choseWarrior();
  int commits = store.commitCount();
  rr->showRewards();
  watch(false);
  // The failure is handed straight to the component, without an advert, to cover the result that
  // skipping does not give.
  rr->advertResult(AdResult::Failed);
  EXPECT_EQ(warrior->Gold, 0);
  EXPECT_EQ(rr->rewards, 2);
  // The next payment stays at its first step as well: only a paid advert raises it.
  EXPECT_EQ(rr->AdvertGold, 150);
  EXPECT_EQ(store.commitCount(), commits);
}

// An empty store means no tokens. That is not an error of the advert service, so neither panel may
// appear.
TEST_F(RewardsTest, WithNoTokensThePressShowsNothing) {
  load();
  choice->choseWarrior();
  rr->showRewards();
  EXPECT_EQ(ads.shown(), 0);
  EXPECT_FALSE(ads.isShowing());
  EXPECT_FALSE(shown(rr->errorNotReady));
  EXPECT_FALSE(shown(rr->errorNotSup));
}

TEST_F(RewardsTest, NoReadyAdvertShowsTheNotReadyPanelOnly) {
  // Set before load(), so the service is unready from the component's first frame on.
  ads.ready = false;
  load({intKey("rewards", 1)});
  rr->showRewards();
  EXPECT_EQ(ads.shown(), 0);
  EXPECT_TRUE(shown(rr->errorNotReady));
  EXPECT_FALSE(shown(rr->errorNotSup));
  // A press that showed no advert must not cost the token.
  EXPECT_EQ(rr->rewards, 1);
}

TEST_F(RewardsTest, AnUnsupportedDeviceShowsItsPanelAndIsNeverInitialised) {
  ads.supported = false;
  load({intKey("rewards", 1)});
  // Support is checked before initialising, so the start-up must not have called the service even
  // once.
  EXPECT_EQ(ads.initializeCalls(), 0);
  rr->showRewards();
  EXPECT_TRUE(shown(rr->errorNotSup));
  EXPECT_TRUE(shown(rr->errorNotReady));  // nothing can be ready either
  EXPECT_EQ(ads.shown(), 0);
}

TEST_F(RewardsTest, AFinishedAdvertWithNoHeroChosenKeepsTheToken) {
  load({intKey("rewards", 1)});
  // Counted after load(), so the comparison below sees only what the advert itself caused.
  int commits = store.commitCount();
  rr->showRewards();
  watch();
  EXPECT_EQ(rr->rewards, 1);
  EXPECT_EQ(rr->AdvertGold, 150);
  EXPECT_EQ(store.getInt("rewards"), 1);
  EXPECT_EQ(store.commitCount(), commits);
}

TEST_F(RewardsTest, AResultArrivingAfterTheComponentWasDestroyedChangesNothing) {
  load({intKey("rewards", 1)});
  choice->choseWarrior();
  rr->showRewards();
  engine.scene().destroy(hub);  // the scene went away under the advert
  // The service still ends its advert and reports, but the component that asked is gone. The
  // warrior is a separate object, so his gold can still be read.
  watch();
  EXPECT_EQ(warrior->Gold, 0);
  EXPECT_EQ(store.getInt("rewards"), 1);
  EXPECT_FALSE(store.hasKey("WarriorGold"));
}

TEST_F(RewardsTest, GoldAndCountersSaturateInsteadOfOverflowing) {
  constexpr int kMax = std::numeric_limits<int>::max();
  // Both sums would pass the largest int: the gold is 100 short of it and receives far more, and
  // the payment is 10 short of it and grows by 50. Each must stop at the maximum instead of
  // wrapping to a negative number.
  load({intKey("rewards", 1), intKey("AdvertGold", kMax - 10), intKey("WarriorGold", kMax - 100)});
  choice->choseWarrior();
  rr->showRewards();
  watch();
  EXPECT_EQ(warrior->Gold, kMax);
  EXPECT_EQ(rr->AdvertGold, kMax);
  EXPECT_EQ(store.getInt("WarriorGold"), kMax);
}

TEST_F(RewardsTest, ThreeLossesShowOneOrdinaryAdvertAndResetTheCount) {
  load();
  // One below the limit: two losses must still show nothing.
  rr->Losses = 2;
  frame();
  EXPECT_EQ(ads.shown(), 0);
  rr->Losses = 3;
  frame();
  EXPECT_EQ(ads.shown(), 1);
  // An empty placement tells the ordinary advert from the rewarded one, which asks for
  // "rewardedVideo".
  EXPECT_EQ(ads.placement(), "");
  EXPECT_EQ(rr->Losses, 0);
  watch();
  // The count went back to 0, so the frames run while watching must not start another advert.
  EXPECT_EQ(ads.shown(), 1);
}

TEST_F(RewardsTest, TheLossCountResetsEvenWhenNoAdvertIsReady) {
  ads.ready = false;
  load();
  // Above the limit, not on it, so the check has to be "at least three" and not "exactly three".
  rr->Losses = 4;
  frame();
  EXPECT_EQ(ads.shown(), 0);
  // Without the reset the count would stay over the limit, and an advert would pop up in whichever
  // later frame one became ready.
  EXPECT_EQ(rr->Losses, 0);
}

TEST_F(RewardsTest, TheMenuAdvertShowsOncePerRun) {
  load();
  rr->showMenu();
  watch();
  // The first advert has already ended, so it is the component's memory of having shown it that
  // stops this one, not an advert still running.
  rr->showMenu();
  EXPECT_EQ(ads.shown(), 1);
  EXPECT_FALSE(ads.isShowing());
}

TEST_F(RewardsTest, TheDifficultyPanelGreetsAFreshStoreOnly) {
  load();
  EXPECT_TRUE(shown(rr->diffLevelChose));
  rr->dlevelchose();
  EXPECT_EQ(store.getInt("DLevelChose"), 1);
  // Written but not committed: the preset the same button applies next makes it durable.
  EXPECT_FALSE(store.crashed().hasKey("DLevelChose"));
}

// The counterpart of the fresh store: a saved DLevelChose keeps the panel as the scene built it,
// switched off.
TEST_F(RewardsTest, TheDifficultyPanelStaysHiddenOnceChosen) {
  load({intKey("DLevelChose", 1)});
  EXPECT_FALSE(shown(rr->diffLevelChose));
}

}  // namespace
}  // namespace tt
