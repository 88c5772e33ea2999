#pragma once
// Pieces every character rig is built from.
#include "platform/audio/audio_device.hpp"
#include "platform/core/scene.hpp"

namespace tt {

class SoundBank;
class Text;

// A child at a local offset, optionally switched off.
GameObject& rigChild(Scene& scene, GameObject& parent, const char* name, Vec2 at, bool active = true);
// A named clip, or none without a sound bank (tests build rigs silently).
AudioClip rigClip(const SoundBank* sounds, const char* name);
// A switched-off damage-number label: each shown copy rises, fades and removes itself shortly after it
// appears.
Text& damageNumberTemplate(Scene& scene, GameObject& parent, const char* name, Color color);

}  // namespace tt
