#pragma once
#include "platform/core/game_object.hpp"
#include "world/threat_forecast.hpp"

namespace tt {

// Moves its object along its own forward and/or right axis every frame.
class ObjectMoving : public ComponentOf<ObjectMoving, Carrier> {
  TT_COMPONENT(ObjectMoving)
  float Speed = 0;
  bool Forward = false;
  bool Right = false;
  void update() override;
  Vec2 carries() const override;
};

// Switches `Level` and then its own object off once `time` has run out while it is switched on.
class ObjectOff : public ComponentOf<ObjectOff> {
  TT_COMPONENT(ObjectOff)
  float time = 2;
  ObjRef Level;
  void start() override { time = 2; }
  void update() override;
};

// Destroys its object after `LifeTime` seconds of counting while `TimerOn`.
class ObjectDestroyed : public ComponentOf<ObjectDestroyed> {
  TT_COMPONENT(ObjectDestroyed)
  float LifeTime = 0;
  float TimerDestroyed = 0;
  bool TimerOn = false;
  void update() override;
};

// Makes `obj` follow this object's position and/or rotation.
class PosRot : public ComponentOf<PosRot> {
  TT_COMPONENT(PosRot)
  ObjRef obj;
  bool position = false;
  bool rotation = false;
  void update() override;
};

}  // namespace tt
