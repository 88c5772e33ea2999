#pragma once
// Numbers every fighter shares: damage kinds, rounding, the armour curve, damage numbers and gold sums.
#include "platform/core/ref.hpp"
#include "platform/core/reflection.hpp"

namespace tt {

class Text;

// How an attack's amount is reduced: physical through armour, magic through MagicResist.
enum class DamageKind { Physical = 0, Magic = 1 };

// Nearest integer, an exact half to the even neighbour (96.5 -> 96, 37.5 -> 38, -2.5 -> -2).
float roundHalfEven(float v);

// Fraction of physical damage that armour A stops: 0.02A / (0.02A + 1) (every stats' damageResist).
float armorResist(float armor);
inline constexpr ValueRange kArmorRange{-49.9f, 1000000};  // the curve holds above -50: the fields' range
// Percent of physical damage that gets through armour A: 100 - 100 * armorResist(A).
float damageResistEnd(float armor);

// Writes "-" and the rounded amount into the template label, then copies the label at the spawn marker,
// unrotated, under the marker's parent, and switches the copy on (templates stay off and never run).
// A missing label or marker skips only what needs it.
void showDamageNumber(const Ref<Text>& label, const ObjRef& spawn, float amount);

// Stored counters and gold are untrusted 32-bit numbers: sums saturate instead of overflowing.
int addSaturated(int a, int b);

}  // namespace tt
