#pragma once
// The equipment pieces, each drawn in the frame the hero rig gives it, so the shop icon and the piece on
// the hero are the same drawing. Internal to the look: the heroes and the icons call these.
#include <array>

#include "content/look/gear.hpp"
#include "content/look/skeleton.hpp"

namespace tt::look::gear {

// The materials and the detail of one piece. Bands of three tiers: 0 bronze and leather, 1 iron, 2 steel,
// 3 gold and silver, 4 enchanted (a glow of its own per tier); the step (0..2) inside a band adds detail.
constexpr float kLine = 0.06f;  // the heroes' outline width

struct Style {
  int tier = 0;      // 1..15
  int band = 0;      // 0..4
  int step = 0;      // 0..2
  float grade = 0;   // 0 at tier 1 .. 1 at tier 15: sizes grow with it
  Tone metal;        // the main metal
  Tone trim;         // rims, rivets, guards, embroidery
  Tone cloth;        // the warrior's plumes and sashes; the wizard's robe and hat
  Tone leather;      // straps, grips, soft boots
  Tone gem;          // set stones
  Color glow{0, 0, 0, 0};  // the enchanted band's own light; alpha 0 below it
  float pulse = 0;   // 0..1, the glow's breathing
  float time = 0;    // seconds, for flames and sparks
  float flash = 0;   // the hero's hit flash, 0..1
  bool far = false;  // on the far side of the body: in shade, its small details left out
  // A colour of the piece's own in the two-tone look, washed by the hit flash like the rest.
  Tone tone(Color c) const { return flashed(makeTone(c), flash); }
  bool enchanted() const { return band == 4; }
  bool gemmed() const { return !far && (step == 2 || band >= 3); }
};
Style styleOf(GearHero hero, int tier, float flash, float time);
// The same piece on the far side of the body, a little in shade.
Style inShade(const Style& s);

// A glow of the piece's own light around c (nothing below the enchanted band, nor on the far side).
void halo(Painter& p, Vec2 c, float r, const Style& s, float strength = 1);
// A thin ring of light, an ellipse of radii turned by rotDeg: a few straight pieces, as it is small and moves.
void ring(Painter& p, Vec2 c, Vec2 radii, float rotDeg, float width, Color col);
// A set stone with a glint.
void gemAt(Painter& p, Vec2 c, float r, const Style& s);
// A flame tongue of the piece's light rising from base along dir, h long and 2w wide, flickering.
void flame(Painter& p, Vec2 base, Vec2 dir, float h, float w, const Style& s, float phase);
// n small heads along a-b.
void rivets(Painter& p, Vec2 a, Vec2 b, int n, float r, Color c);

// ---- The warrior's, in the rig's frames (y up, facing +x).
// Head frame: the head's centre at (0, 0), the face towards +x. Returns whether the face still shows.
bool drawHelm(Painter& p, const Style& s);
// Grip in the hand at (0, 0), the blade along +x; glow 0..1 lights it for the skills.
void drawSword(Painter& p, const Style& s, float glow);
float swordLength(const Style& s);
// Face on, centre at (0, 0), its top towards +y.
void drawShield(Painter& p, const Style& s);
// Hip frame: the hip at (0, 0), the spine along +y, the chest facing +x. Drawn over the red skirt.
void drawCuirass(Painter& p, const Style& s);
// Shoulder frame: the shoulder joint at (0, 0), up the spine +y; the lames hang round the upper arm, which
// points at armDeg in this frame.
void drawPauldron(Painter& p, const Style& s, float armDeg = -90);
// Over a leg's shin and foot, with the knee cop.
void drawGreave(Painter& p, const Style& s, const LimbPose& leg, Vec2 toe, bool knee = true);
// Over an arm's forearm, with the gauntlet.
void drawVambrace(Painter& p, const Style& s, const LimbPose& arm, bool hand = true);

// ---- The wizard's.
// Head frame as the helm's; sway bends the tip back.
void drawHat(Painter& p, const Style& s, float sway);
// The rod's foot in the hand; the orb (coloured by the spell in hand) at its tip.
void drawRod(Painter& p, const Style& s, Vec2 hand, float deg, Color orb, float glow, float time);
float rodLength(const Style& s);  // from the hand to the orb's centre
// The staff held at its middle; length shortens the stave (the icon shows its head large).
void drawStaff(Painter& p, const Style& s, Vec2 hand, float deg, float glow, float time, bool keepAboveGround,
               float length = 1);
// The robe's outline over a solved rig: its hem follows the knees so it swings with the stride.
std::array<Vec2, 8> robeOutline(const HumanoidJoints& j);
// Over the joints of a standing robed figure; the sleeves take sleeveTone.
void drawRobe(Painter& p, const Style& s, const HumanoidJoints& j);
Tone sleeveTone(const Style& s);
// The robe's trim at a sleeve's cuff and the mantle at the shoulder, shoulder frame as the pauldron's.
void drawMantle(Painter& p, const Style& s);
void drawWizardBoot(Painter& p, const Style& s, const LimbPose& leg, Vec2 toe);
void drawCuff(Painter& p, const Style& s, const LimbPose& arm);

}  // namespace tt::look::gear
