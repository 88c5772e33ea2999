/*
 * Builds the ten fight places in a row along x, with a backdrop, ground, hero start, boss and
 * music for each level. A level with a boss definition gets its ground line, walls and boss from
 * it, and one without gets a standing figure. The results go into the flow component's arrays
 * under the level number, so buildHub must have run before.
 */
#include "content/level_scenery.hpp"

#include <string>

#include "content/bosses/boss_catalog.hpp"
#include "content/scene_parts.hpp"
#include "content/sound_bank.hpp"
#include "content/views.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "progress/to_level_1.hpp"
#include "world/small_components.hpp"

namespace tt {

namespace {

constexpr float kGroundWidth = 80;   // the collider: well past both walls, so nobody falls off an edge
constexpr float kGroundDrawn = 130;  // the camera follows the hero up to a wall and sees 27 units past it
constexpr float kHeroStart = 8;      // left of the centre; the bosses start as far to the right

// A level whose boss is still to come: a figure standing where the boss will, asleep like every boss.
GameObject& placeholderBoss(Scene& s, int n, float x0) {
  // Stands 8 units right of the centre and is turned half round to face the hero, who starts 8
  // units to the left.
  GameObject& boss = s.create("Boss_" + std::to_string(n));
  boss.tag = "Enemy";
  boss.setPosition({x0 + kHeroStart, kLevelGroundY, 0});
  boss.setLocalEulerAngles({0, 180, 0});
  boss.addComponent<Animator>().addBool("Idle", true);
  boss.addComponent<ObjectOff>();
  return boss;
}

}  // namespace

void buildLevels(GameSceneParts& p) {
  Scene& s = p.s;
  ToLevel_1& flow = *p.flow;
  for (int n = 1; n <= 10; ++n) {
    std::string id = std::to_string(n);
    // Level 3, for example, is centred at x = 600: its collider spans 560 to 640 and its drawn
    // ground 535 to 665, well short of level 4's drawn ground, which begins at 735.
    float x0 = static_cast<float>(n) * kLevelSpacing;
    const BossDefinition* def = bossDefinition(n);
    const float groundY = def && def->groundLine ? def->groundLine(p.data) : kLevelGroundY;
    GameObject& scenery = s.create("LEVEL_" + id);
    scenery.setPosition({x0, 0, 0});
    auto& bd = s.create("Backdrop", &scenery).addComponent<BackdropView>();
    bd.level = n;
    bd.order = -50;
    GameObject& ground = s.create("Ground", &scenery);
    ground.tag = "Ground";
    ground.setLocalPosition({0, groundY, 0});
    {
      auto& col = ground.addComponent<BoxCollider2D>();
      // The box is 2 high and its centre lies 1 below the object, so its top is exactly the ground
      // line.
      col.size = {kGroundWidth, 2};
      col.offset = {0, -1};
    }
    auto& gv = ground.addComponent<GroundView>();
    gv.level = n;
    gv.width = kGroundDrawn;
    gv.order = -10;
    scenery.setActive(false);
    GameObject& place = s.create("level_" + id + "_place");

    // Without a definition this entry keeps its defaults, and the code below falls back to the
    // usual hero start and the placeholder boss.
    BuiltBoss& built = p.bosses[static_cast<size_t>(n)];
    if (def) {
      built = def->build({.scene = s,
                          .cam = p.hub,
                          .arena = &scenery,
                          .centre = {x0, groundY, 0},
                          .sounds = &p.snd,
                          .data = p.data});
    }
    place.setPosition(built.heroStart.value_or(Vec3{x0 - kHeroStart, groundY, 0}));
    for (GameObject* w : built.walls) {
      auto* box = w->getComponent<BoxCollider2D>();
      // A wall's picture is measured from its box, so one without a box gets no view.
      if (!box) continue;
      auto& wv = w->addComponent<GroundView>();
      wv.kind = GroundView::Kind::Wall;
      wv.level = n;
      // The top edge is relative to the wall object: an offset of 4 and a height of 20 give 14.
      wv.top = box->offset.y + box->size.y * 0.5f;
      wv.height = box->size.y;
      wv.order = -9;
    }
    GameObject& boss = built.boss ? *built.boss : placeholderBoss(s, n, x0);
    auto& bv = boss.addComponent<CharacterView>();
    bv.kind = CharacterView::Kind::Boss;
    bv.level = n;
    bv.order = 9;
    if (auto* off = boss.getComponent<ObjectOff>()) {
      off->Level = &scenery;
      off->setEnabled(false);
    }
    boss.setActive(false);
    flow.LEVEL[n] = &scenery;
    flow.level_place[n] = &place;
    flow.Level_Enemy[n] = &boss;
    flow.Level_Music[n] = p.snd.get("level_" + id + "_music");
  }
}

}  // namespace tt
