#pragma once
#include "platform/audio/audio_device.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

// One thorn of a chain that runs along the ground: 0.15 s after it appears it raises the next thorn at
// `thornSpawn`, in front of it, unless it touches an arena wall by then. A chain that meets no wall stops
// after kMaxLinks thorns, so a stray one cannot grow for ever.
class Thorn : public ComponentOf<Thorn> {
  TT_COMPONENT(Thorn)
  static constexpr float kSpawnAfter = 0.15f;
  static constexpr int kMaxLinks = 40;

  ObjRef cam;
  float TimerSpawn = 0;
  ObjRef thorn;       // the next thorn's template
  ObjRef thornSpawn;  // where it rises
  bool isSpawn = false;
  bool inWall = false;
  AudioClip sound;

  void start() override;
  void update() override;
  void onTriggerStay(Collider2D& other) override;

  // This thorn's place in its chain, the first being 0.
  int link() const { return link_; }

 private:
  int link_ = 0;
};

}  // namespace tt
