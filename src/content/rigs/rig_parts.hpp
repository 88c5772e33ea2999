#pragma once
// Pieces every character rig is built from.
#include <string>

#include "platform/audio/audio_device.hpp"
#include "platform/core/scene.hpp"

namespace tt {

class Config;
class RigidBody2D;
class SoundBank;
class Text;

// A child at a local offset, optionally switched off.
GameObject& rigChild(Scene& scene, GameObject& parent, const char* name, Vec2 at, bool active = true);
// A character's body on its own object: a RigidBody2D that never turns and a frictionless box hull (no
// sticking to walls mid-jump; the drag does the stopping), from <prefix>.mass, gravityScale, linearDrag,
// bodySize and bodyOffset.
RigidBody2D& rigBody(GameObject& o, const Config& cfg, const std::string& prefix);
// A foot trigger child "Foot" at <prefix>.footOffset with radius <prefix>.footRadius; the caller adds the
// step rules.
GameObject& rigFoot(Scene& scene, GameObject& parent, const Config& cfg, const std::string& prefix);
// A named clip, or none without a sound bank (tests build rigs silently).
AudioClip rigClip(const SoundBank* sounds, const char* name);
// A switched-off damage-number label: each shown copy rises, fades and removes itself shortly after it
// appears.
Text& damageNumberTemplate(Scene& scene, GameObject& parent, const char* name, Color color);

}  // namespace tt
