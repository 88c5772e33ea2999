#pragma once
#include "platform/audio/audio_device.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

// The electric bomb: a missile that always hurts magically and leaves a stunning burst (ElectricBombExp).
class BombInst : public ComponentOf<BombInst> {
  TT_COMPONENT(BombInst)
  ObjRef cam;
  ObjRef stoneDestroyed;
  float StoneDamage = 0;
  AudioClip destroy;

  void onTriggerStay(Collider2D& other) override { touch(other); }
  void onCollisionStay(Collider2D& other) override { touch(other); }
  bool touch(Collider2D& other);
};

}  // namespace tt
