#include "content/boss_marker.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/camera_framing.hpp"
#include "content/views.hpp"
#include "enemies/enemy_stats.hpp"
#include "heroes/hero_controller_base.hpp"
#include "platform/core/engine.hpp"
#include "platform/render/painter.hpp"
#include "progress/to_level_1.hpp"

namespace tt {

void BossMarker::reflect(TypeBuilder<BossMarker>& b) { b.field("cam", &BossMarker::cam); }
TT_REGISTER(BossMarker)

namespace {
constexpr float kEdgeInset = 1.4f;  // world units between the arrow's tip and the screen edge
constexpr float kSeen = 1.5f;       // world units of a body's width in view that a player sees it by
}  // namespace

int BossMarker::edgeArrow(Vec2 lo, Vec2 hi, Vec2 view, Vec2 half, Vec2& tip) {
  const float left = view.x - half.x, right = view.x + half.x;
  const float inView = std::min(hi.x, right) - std::max(lo.x, left);
  if (inView >= std::min(kSeen, hi.x - lo.x)) return 0;
  const int side = (lo.x + hi.x) * 0.5f > view.x ? 1 : -1;
  // The arrow sits at the body's middle height, kept on screen.
  const float y = std::clamp((lo.y + hi.y) * 0.5f, view.y - half.y + 3.0f, view.y + half.y - 3.0f);
  tip = {view.x + static_cast<float>(side) * (half.x - kEdgeInset), y};
  return side;
}

void BossMarker::draw(Painter& p) {
  EnemyStats* boss = currentBossStats(cam);
  if (!boss || !boss->gameObject().activeInHierarchy() || boss->Health <= 0) return;
  // Nothing to point at once the fight is over.
  if (auto* flow = cam ? cam->getComponent<ToLevel_1>() : nullptr; flow && flow->rewards && flow->rewards->activeSelf())
    return;
  HeroControllerBase* hero = currentHeroController(cam);
  if (!hero || hero->health() <= 0) return;
  Scene& s = gameObject().scene();
  GameObject* camObj = s.mainCamera();
  auto* camera = camObj ? camObj->getComponent<Camera>() : nullptr;
  if (!camera) return;
  const Vec2 half = camera->halfExtents(screenAspect(engine()));
  // The view as drawn, its shake included: the arrow keeps to the screen's edge.
  const Vec2 c = camera->viewCentre();
  const Vec3 b = boss->gameObject().position();
  Vec2 lo, hi;
  if (!bodyBounds(boss->gameObject(), lo, hi)) lo = hi = {b.x, b.y + 2.5f};
  Vec2 tip;
  const int side = edgeArrow(lo, hi, {c.x, c.y}, half, tip);
  if (side == 0) return;
  const float pulse = 0.85f + 0.15f * std::sin(static_cast<float>(engine().time().time()) * 6.0f);
  const float sx = static_cast<float>(side), h = 0.9f * pulse;
  Vec2 pts[3] = {tip, {tip.x - sx * 1.4f * pulse, tip.y + h}, {tip.x - sx * 1.4f * pulse, tip.y - h}};
  p.polygonOutlined(pts, Color{230, 70, 60, 230}, Color{40, 10, 10, 255}, 0.12f);
  // How far the hero has to go to reach it.
  const float heroX = hero->gameObject().position().x;
  const int metres = static_cast<int>(std::lround(std::max(0.0f, side > 0 ? lo.x - heroX : heroX - hi.x)));
  if (metres != metres_) {
    metres_ = metres;
    label_ = std::to_string(metres) + " m";
  }
  // On a dark plate: readable over a bright sky or a waterfall.
  const float px = 0.8f;
  const Vec2 size = p.measureText(label_, px, true);
  const float right = side > 0 ? tip.x - 2.2f : tip.x + 2.2f + size.x;
  const Vec2 lo2{right - size.x - 0.3f, tip.y - size.y * 0.5f - 0.15f}, hi2{right + 0.3f, tip.y + size.y * 0.5f + 0.15f};
  p.roundedRect(lo2, hi2, 0.3f, Color{20, 12, 16, 190});
  p.text(label_, {right, tip.y + size.y * 0.5f}, px, Color{255, 235, 220, 255}, TextAlign::Right, true);
}

}  // namespace tt
