#pragma once
// The ten fight places of the game scene: built by buildLevels (content/scene_parts.hpp) from the boss
// definitions. Levels lie 200 units apart along x, the ground line at y = -8.

namespace tt {

constexpr float kLevelSpacing = 200.0f;  // between level centres: no level ever sees another
constexpr float kLevelGroundY = -8.0f;

}  // namespace tt
