#include "content/level_scenery.hpp"

#include <string>

#include "content/sound_bank.hpp"
#include "content/views.hpp"
#include "enemies/golem_rig.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "progress/to_level_1.hpp"
#include "world/small_components.hpp"

namespace tt {

namespace {

constexpr float kSpacing = 200.0f;   // between level centres: no level ever sees another
constexpr float kGroundY = -8.0f;
constexpr float kGroundWidth = 80;   // the collider: well past both walls, so nobody falls off an edge
constexpr float kGroundDrawn = 130;  // the camera follows the hero up to a wall and sees 27 units past it
constexpr float kHeroStart = 8;      // left of the centre; the bosses start as far to the right

}  // namespace

void buildLevels(Scene& s, GameObject& hub, ToLevel_1& flow, const SoundBank& snd) {
  for (int n = 1; n <= 10; ++n) {
    std::string id = std::to_string(n);
    float x0 = static_cast<float>(n) * kSpacing;
    GameObject& scenery = s.create("LEVEL_" + id);
    scenery.setPosition({x0, 0, 0});
    auto& bd = s.create("Backdrop", &scenery).addComponent<BackdropView>();
    bd.level = n;
    bd.order = -50;
    GameObject& ground = s.create("Ground", &scenery);
    ground.tag = "Ground";
    ground.setLocalPosition({0, kGroundY, 0});
    {
      auto& col = ground.addComponent<BoxCollider2D>();
      col.size = {kGroundWidth, 2};
      col.offset = {0, -1};
    }
    auto& gv = ground.addComponent<GroundView>();
    gv.level = n;
    gv.width = kGroundDrawn;
    gv.order = -10;
    scenery.setActive(false);
    GameObject& place = s.create("level_" + id + "_place");
    place.setPosition({x0 - kHeroStart, kGroundY, 0});
    GameObject* bossObj = nullptr;
    if (n == 1) {
      GolemRigOptions go;
      go.cam = &hub;
      go.arenaCentre = {x0, kGroundY, 0};
      go.arena = &scenery;
      go.sounds = &snd;
      GolemRig grig = buildGolem(s, go);
      bossObj = grig.golem;
      for (GameObject* w : {grig.leftWall, grig.rightWall}) {
        auto* box = w ? w->getComponent<BoxCollider2D>() : nullptr;
        if (!box) continue;
        auto& wv = w->addComponent<GroundView>();
        wv.kind = GroundView::Kind::Wall;
        wv.level = n;
        wv.top = box->offset.y + box->size.y * 0.5f;
        wv.height = box->size.y;
        wv.order = -9;
      }
    } else {
      bossObj = &s.create("Boss_" + id);
      bossObj->tag = "Enemy";
      bossObj->setPosition({x0 + kHeroStart, kGroundY, 0});
      bossObj->setLocalEulerAngles({0, 180, 0});
      bossObj->addComponent<Animator>().setBool("Idle", true);
      bossObj->addComponent<ObjectOff>();
    }
    GameObject& boss = *bossObj;
    auto& bv = boss.addComponent<CharacterView>();
    bv.kind = CharacterView::Kind::Boss;
    bv.level = n;
    bv.order = 9;
    auto& off = *boss.getComponent<ObjectOff>();
    off.Level = &scenery;
    off.setEnabled(false);
    boss.setActive(false);
    flow.LEVEL[n] = &scenery;
    flow.level_place[n] = &place;
    flow.Level_Enemy[n] = &boss;
    flow.Level_Music[n] = snd.get("level_" + id + "_music");
  }
}

}  // namespace tt
