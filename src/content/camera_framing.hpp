#pragma once
#include <array>

#include "platform/core/game_object.hpp"

namespace tt {

class Camera;
class Collider2D;
class FightHero;

// The solid colliders of a character's body (its object's and its children's, found once), and the world
// box round those switched on now.
class BodyBox {
 public:
  void find(const GameObject& o);
  bool bounds(Vec2& lo, Vec2& hi) const;
  const GameObject* of() const { return of_.get(); }

 private:
  static constexpr int kMost = 8;
  std::array<Ref<Collider2D>, kMost> colliders_{};
  int count_ = 0;
  ObjRef of_;
};

// The point a hero's camera follows (his controller puts the camera on it). While he fights it frames him
// and his boss together: both kept in the clear middle of the view, out from under the thumb buttons at
// its sides, and the view still while they both are; when they are too far apart for that, the hero stays
// in the clear middle on the side away from the boss and the boss's marker shows where it is. Out of a
// fight it is just above the hero. It eases after its aim and jumps to it as a fight begins.
class CameraFraming : public ComponentOf<CameraFraming> {
  TT_COMPONENT(CameraFraming)
  ObjRef hero;       // carries the hero's controller
  Vec2 offset;       // above the hero: where the view centres on him
  float clearEdge = 300;  // reference pixels at each side of the screen kept free of the fighters
  float ease = 5;    // per second: how fast it closes on its aim

  void update() override;

 private:
  Ref<FightHero> fighter_;
  Ref<Camera> camera_;
  BodyBox boss_;
  bool framing_ = false;
  float x_ = 0;
};

// The world box round the solid colliders of an object and its active children: a character's body as
// the fight sees it. False when it has none.
bool bodyBounds(const GameObject& o, Vec2& lo, Vec2& hi);

}  // namespace tt
