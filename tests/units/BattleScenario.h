#pragma once
// A formation battle built straight from the unit templates, shared by the battle tests and the benchmark: the
// "Game" scene's ground and navigation, N fighting units (half per side, the level-21 mix) in two blocks, and the
// attack order for both sides; optionally some of them tanks, and the player's turrets.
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
  /// Tanks and turrets in the layout: that many of each side's units are tanks of the five kinds in turn, standing
  /// behind their infantry, and the player's turrets stand behind those.
  struct Armour {
    int enemyTanks = 0;
    int playerTanks = 0;
    int playerTurrets = 0;
  };

  /// Changes an infantry unit after it is made and before it starts (`index` counts the units of its side).
  using Tweak = void (*)(Character& unit, int index);
  using EnemyKinds = const char* const[10];
  using PlayerKinds = const char* const[6];
  /// The enemy's infantry pool; the player's riflemen, rifles and brawlers; the allies' rifles and shotguns.
  static constexpr EnemyKinds kEnemy = {"TerrorPistolA", "TerrorSVD",  "TerrorAK47",     "TerrorAK47",     "TerrorMP5K",
                                        "TerrorMAC10",   "TerrorAKSU", "TerrorShotgunA", "TerrorShotgunB", "TerrorM249"};
  static constexpr PlayerKinds kPlayer = {"Rifleman", "ArmyM4", "UnarmedKnight", "ArmyM4", "ArmyShotgunB", "Rifleman"};

  /// Loads "Game", places `units` fighting units and orders both sides to attack. False when the scene or a
  /// template is missing. The infantry kinds are taken in turn (the player's side's 4th and 5th of every 6 are
  /// allies); every infantry unit goes through `tweak`, when given, before its first frame.
  static bool Build(Engine& engine, int units) { return Build(engine, units, Armour{}); }
  static bool Build(Engine& engine, int units, Armour armour, const EnemyKinds& kEnemy = BattleScenario::kEnemy,
                    const PlayerKinds& kPlayer = BattleScenario::kPlayer, Tweak tweak = nullptr) {
    if (!engine.LoadSceneNow("Game")) return false;
    engine.Step();
    static const bool kAlly[] = {false, false, false, true, true, false};
    static const char* kTanks[] = {"TankPanzerV", "TankPZVI", "TankHunter", "TankGhostWind", "TankHumvee"};
    const int perSide = units / 2;
    const int rows = (perSide + 29) / 30;
    const glm::quat facingPlayer = EulerToQuat(glm::vec3(0.f, 180.f, 0.f));
    const glm::quat facingEnemy(1.f, 0.f, 0.f, 0.f);
    auto place = [](const std::string& name, glm::vec3 at, const glm::quat& facing) -> GameObject* {
      const Template* t = Resources::LoadTemplate("Units/" + name);
      return t ? Instantiate(t, at, facing) : nullptr;
    };
    for (int i = 0; i < perSide; ++i) {
      const float x = -29.f + 2.f * static_cast<float>(i % 30);
      const float row = 2.5f * static_cast<float>(i / 30);
      // Tanks stand in rows of ten, 6 apart and 9 deep, behind their side's infantry.
      const int e = i - (perSide - armour.enemyTanks);
      const int m = i - (perSide - armour.playerTanks);
      const float depth = 2.5f * static_cast<float>(rows) + 6.f;
      GameObject* enemy = e >= 0 ? place(kTanks[e % 5], glm::vec3(-27.f + 6.f * (e % 10), 3.f, 26.f + depth + 9.f * (e / 10)), facingPlayer)
                                 : place(kEnemy[i % 10], glm::vec3(x, 3.f, 26.f + row), facingPlayer);
      GameObject* mine = m >= 0 ? place(kTanks[m % 5], glm::vec3(-27.f + 6.f * (m % 10), 3.f, -6.f - depth - 9.f * (m / 10)), facingEnemy)
                                : place(kPlayer[i % 6], glm::vec3(x, 3.f, -6.f - row), facingEnemy);
      if (!enemy || !mine) return false;
      enemy->GetComponent<BaseCharacter>()->SetIsEnemy();
      GameModel::AddEnemyTroop(enemy->transform());
      if (m < 0 && kAlly[i % 6]) {
        mine->GetComponent<BaseCharacter>()->SetIsAlly();
        GameModel::AddAllyTroop(mine->transform());
      } else {
        GameModel::AddPlayerTroop(mine->transform());
      }
      if (tweak) {
        if (Character* c = enemy->GetComponent<Character>()) tweak(*c, i);
        if (Character* c = mine->GetComponent<Character>()) tweak(*c, i);
      }
    }
    for (int i = 0; i < armour.playerTurrets; ++i) {
      GameObject* turret = place("Turret", glm::vec3(-24.f + 16.f * i, 3.f, -40.f), facingEnemy);
      if (!turret) return false;
      GameModel::AddPlayerTroop(turret->transform());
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
