#pragma once
// The ten fight places of the game scene: scenery, the hero's place and the boss of each level.

namespace tt {

class GameObject;
class Scene;
class SoundBank;
class ToLevel_1;

// Builds LEVEL_1..LEVEL_10 (backdrop, ground, and the arena walls where the boss has them), the places
// level_1_place..level_10_place and the bosses, all asleep until their level is entered, and hands them
// and the level music to the level flow. Levels lie 200 units apart along x, the ground line at y = -8.
void buildLevels(Scene& s, GameObject& hub, ToLevel_1& flow, const SoundBank& snd);

}  // namespace tt
