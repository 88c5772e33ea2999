#pragma once
#include "platform/audio/audio_device.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

class BossFight;

// Where one of the giant's blows lands: a trigger the giant switches on at the blow (a stomp's thud, the
// weight coming down). Open, it deals one physical hero hit of the giant's Damage to the first hero part
// inside it (his raised shield or his body), then stays open doing nothing; `window` seconds after it was
// switched on it switches itself off. `sound` plays as it opens.
class GiantDamageArea : public ComponentOf<GiantDamageArea> {
  TT_COMPONENT(GiantDamageArea)
  ObjRef Giant;
  float window = 0.12f;
  AudioClip sound;
  float openTimer = 0;
  bool landed = false;  // this opening's hit has landed

  void onEnable() override;
  void update() override;
  void onTriggerStay(Collider2D& other) override;

 private:
  BossFight* owner() const;
};

}  // namespace tt
