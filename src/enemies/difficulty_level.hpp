#pragma once
#include <string>

#include "platform/core/game_object.hpp"

namespace tt {

class Text;

// The three difficulty presets: each writes a fixed table (data/presets.cfg) into all ten bosses'
// EnemyStats and their attack objects' StoneDamage, and stores its number under "difLevel". Applies the
// stored preset at start. Also opens the privacy-policy page.
class difficultyLevel : public ComponentOf<difficultyLevel> {
  TT_COMPONENT(difficultyLevel)
  static constexpr int kEasy = 0, kNormal = 1, kHard = 2;

  int level = 1;
  ObjRef golem, golemStone;
  ObjRef ghost, ghostSpell;
  ObjRef waterDragon, waterDragonDive, waterDragonBubble, waterDragonRay;
  ObjRef enemyWizard, enemyWizardElectricBomb, enemyWizardFireBall, enemyWizardIceVolley, enemyWizardMeteorit;
  ObjRef gnome, gnomeBullet, gnomeBomb, gnomeWheel;
  ObjRef gorilla, gorrilaEarthStomp;
  ObjRef lavaGolem, lavaGolemStone, lavaGolemLavaBubble;
  ObjRef scorpion, scorpionTailSpell, scorpionThorn, scorpionClaws;
  ObjRef giant, giantStones;
  ObjRef God, GodSpell_1, GodSpell_2;
  Ref<Text> EASY, NORMAL, HARD;

  void start() override;
  void easy() { apply(kEasy); }
  void normal() { apply(kNormal); }
  void hard() { apply(kHard); }
  void privPolic();

  // Writes preset 0..2 (marks, bosses, attacks, the key, commit); any other number does nothing.
  void apply(int preset);
};

// A preset's number for a difficultyLevel field and the value it sets, e.g. ("golem", "MaxHealth", 1) is
// 125 and ("golemStone", "StoneDamage", 0) is 6. Read from data/presets.cfg once; throws DataError when
// the file lacks the row or the preset is not 0..2.
float presetValue(const std::string& target, const std::string& field, int preset);

// The privacy address from data/settings.cfg ("privacy.url"), or empty when missing or not https.
std::string privacyUrl();
// Whether a text is an absolute https address with a host and no spaces or control characters.
bool isHttpsUrl(const std::string& url);

}  // namespace tt
