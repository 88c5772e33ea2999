#pragma once
#include "platform/audio/audio_device.hpp"
#include "platform/core/game_object.hpp"
#include "world/threat_forecast.hpp"

namespace tt {

// The burst an electric bomb leaves: no damage, it stuns the hero it touches for Duration seconds and
// vanishes; a shield absorbs it.
class ElectricBombExp : public ComponentOf<ElectricBombExp, ThreatSource> {
  TT_COMPONENT(ElectricBombExp)
  ObjRef cam;
  float Duration = 0;
  AudioClip destroy;

  void onTriggerStay(Collider2D& other) override { touch(other); }
  void onCollisionStay(Collider2D& other) override { touch(other); }
  // It lies where it burst, stunning what stands in it.
  bool forecast(Threat& out) const override;
  // One contact report; returns whether the burst was used up.
  bool touch(Collider2D& other);
};

}  // namespace tt
