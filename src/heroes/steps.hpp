#pragma once
#include "platform/audio/audio_device.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

// A trigger on a hero's foot: a step sound each time the running current hero's foot meets ground or water.
class Steps : public ComponentOf<Steps> {
  TT_COMPONENT(Steps)
  ObjRef cam;
  AudioClip step;
  AudioClip WaterStep;

  void onTriggerEnter(Collider2D& other) override;
};

}  // namespace tt
