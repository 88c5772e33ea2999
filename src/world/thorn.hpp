#pragma once
#include "platform/audio/audio_device.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

// One thorn of a chain that runs along the ground: 0.15 s after it appears it raises the next thorn at
// `thornSpawn`, in front of it, unless it touches an arena wall by then. A chain that meets no wall stops
// after kMaxLinks thorns, so a stray one cannot grow for ever. A chain that hurts raises with each thorn a
// copy of `damage` where that thorn rises, handed this thorn's hub: every thorn carries its own hurt.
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
  ObjRef damage;  // the template of what hurts where a thorn rises (none: the chain only grows)

  void start() override;
  void update() override;
  void onTriggerStay(Collider2D& other) override;

  // This thorn's place in its chain, the first being 0, and the thorn it raised (empty before, and once
  // that one is gone).
  int link() const { return link_; }
  GameObject* raised() const { return raised_.get(); }
  // Takes this thorn and every one it raised after it out of the arena at once: the chain grows no more.
  void sinkChain();

 private:
  int link_ = 0;
  ObjRef raised_;
};

}  // namespace tt
