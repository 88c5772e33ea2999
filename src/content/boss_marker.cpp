#include "content/boss_marker.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/views.hpp"
#include "enemies/enemy_stats.hpp"
#include "platform/core/engine.hpp"
#include "platform/render/painter.hpp"

namespace tt {

void BossMarker::reflect(TypeBuilder<BossMarker>& b) { b.field("cam", &BossMarker::cam); }
TT_REGISTER(BossMarker)

namespace {
constexpr float kEdgeInset = 1.4f;  // world units between the arrow's tip and the screen edge
constexpr float kBodyMargin = 1.5f; // a boss whose centre is this close inside the edge still counts as out
}  // namespace

int BossMarker::edgeArrow(Vec2 boss, Vec2 view, Vec2 half, Vec2& tip) {
  float dx = boss.x - view.x;
  if (std::abs(dx) <= half.x - kBodyMargin) return 0;
  int side = dx > 0 ? 1 : -1;
  // The arrow sits at the boss's chest height, kept on screen.
  float y = std::clamp(boss.y + 2.5f, view.y - half.y + 3.0f, view.y + half.y - 3.0f);
  tip = {view.x + static_cast<float>(side) * (half.x - kEdgeInset), y};
  return side;
}

void BossMarker::draw(Painter& p) {
  EnemyStats* boss = currentBossStats(cam);
  if (!boss || !boss->gameObject().activeInHierarchy() || boss->Health <= 0) return;
  Scene& s = gameObject().scene();
  GameObject* camObj = s.mainCamera();
  auto* camera = camObj ? camObj->getComponent<Camera>() : nullptr;
  if (!camera) return;
  float aspect = screenAspect(engine());
  Vec2 half = camera->halfExtents(aspect);
  Vec3 c = camObj->position(), b = boss->gameObject().position();
  Vec2 tip;
  int side = edgeArrow({b.x, b.y}, {c.x, c.y}, half, tip);
  if (side == 0) return;
  float pulse = 0.85f + 0.15f * std::sin(static_cast<float>(engine().time().time()) * 6.0f);
  float sx = static_cast<float>(side), h = 0.9f * pulse;
  Vec2 pts[3] = {tip, {tip.x - sx * 1.4f * pulse, tip.y + h}, {tip.x - sx * 1.4f * pulse, tip.y - h}};
  p.polygonOutlined(pts, Color{230, 70, 60, 230}, Color{40, 10, 10, 255}, 0.12f);
  int metres = static_cast<int>(std::lround(std::abs(b.x - c.x)));
  p.text(std::to_string(metres) + " m", {tip.x - sx * 2.6f, tip.y + 0.35f}, 0.8f, Color{255, 235, 220, 255},
         side > 0 ? TextAlign::Right : TextAlign::Left, true);
}

}  // namespace tt
