#pragma once
// A formation battle built straight from the unit templates, shared by the battle tests and the benchmark: the
// "Game" scene's ground and navigation, N fighting units (half per side, the level-21 mix) in two blocks, and the
// attack order for both sides.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "model/GameModel.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "units/Character.h"

namespace tv::test {

struct BattleScenario {
  /// Changes a unit after it is made and before it starts (`index` counts the units of its side).
  using Tweak = void (*)(Character& unit, int index);

  /// Loads "Game", places `units` fighting units and orders both sides to attack. False when the scene or a
  /// template is missing. Every unit goes through `tweak` (when given) before its first frame.
  static bool Build(Engine& engine, int units, Tweak tweak = nullptr) {
    // The enemy's infantry pool; the player's riflemen, rifles and brawlers; the allies' rifles and shotguns.
    static const char* kEnemy[] = {"TerrorPistolA", "TerrorSVD", "TerrorAK47", "TerrorAK47", "TerrorMP5K",
                                   "TerrorMAC10", "TerrorAKSU", "TerrorShotgunA", "TerrorShotgunB", "TerrorM249"};
    static const char* kPlayer[] = {"Rifleman", "ArmyM4", "UnarmedKnight", "ArmyM4", "ArmyShotgunB", "Rifleman"};
    return Build(engine, units, kEnemy, kPlayer, tweak);
  }

  /// As above with the given kinds, taken in turn; the player's side's 4th and 5th of every 6 are allies.
  static bool Build(Engine& engine, int units, const char* const (&kEnemy)[10], const char* const (&kPlayer)[6],
                    Tweak tweak) {
    if (!engine.LoadSceneNow("Game")) return false;
    engine.Step();
    static const bool kAlly[] = {false, false, false, true, true, false};
    const int perSide = units / 2;
    for (int i = 0; i < perSide; ++i) {
      const Template* e = Resources::LoadTemplate(std::string("Units/") + kEnemy[i % 10]);
      const Template* p = Resources::LoadTemplate(std::string("Units/") + kPlayer[i % 6]);
      if (!e || !p) return false;
      const float x = -29.f + 2.f * static_cast<float>(i % 30);
      const float row = 2.5f * static_cast<float>(i / 30);
      GameObject* enemy = Instantiate(e, glm::vec3(x, 3.f, 26.f + row), EulerToQuat(glm::vec3(0.f, 180.f, 0.f)));
      enemy->GetComponent<Character>()->SetIsEnemy();
      GameModel::AddEnemyTroop(enemy->transform());
      GameObject* mine = Instantiate(p, glm::vec3(x, 3.f, -6.f - row), glm::quat(1.f, 0.f, 0.f, 0.f));
      if (kAlly[i % 6]) {
        mine->GetComponent<Character>()->SetIsAlly();
        GameModel::AddAllyTroop(mine->transform());
      } else {
        GameModel::AddPlayerTroop(mine->transform());
      }
      if (tweak) {
        tweak(*enemy->GetComponent<Character>(), i);
        tweak(*mine->GetComponent<Character>(), i);
      }
    }
    engine.Step();  // the units start
    GameModel::OnPlayerSelectAttackInvoke();
    GameModel::OnOpponentSelectAttackInvoke();
    return true;
  }

  /// Live units of both sides.
  static int LiveUnits() {
    int n = 0;
    for (const auto& e : GameModel::AllyAllUnits) n += e ? 1 : 0;
    for (const auto& e : GameModel::EnemyAllUnits) n += e ? 1 : 0;
    return n;
  }
};

}  // namespace tv::test
