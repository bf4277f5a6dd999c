#pragma once
// A bare castle battle for the controller's tests: the panels, labels and bars the controller finds by name, the
// placement manager, one castle piece per side, and a location whose templates do not exist (nothing is loaded).
#include <memory>

#include "ModelTestSupport.h"
#include "campaign/LocationInfo.h"
#include "model/Castle.h"
#include "model/CharacterManager.h"
#include "model/Manager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tv::test {

struct CastleBattle {
  struct Rules {
    bool destroyCastle = true;
    int killEnemies = 10;
    int timeSeconds = 0;
  };

  /// Builds the battle; `location` null means the battle was entered without the map.
  explicit CastleBattle(Engine& engine, Rules rules, std::shared_ptr<LocationInfo> location = Location("0_3"))
      : engine_(engine) {
    ResetBattleModel();
    PlayerPrefs::UseMemoryOnly();
    Time::SetTimeScale(1.f);
    GameModel::LocationInfo = std::move(location);
    for (const char* name : {"Game over panel", "Victory panel", "Game panel", "Character panel", "Show/hide units",
                             "Show/hide minimap"})
      GameObject::Create(name);
    GameObject* start = GameObject::Create("Start panel");
    start->AddComponent<Image>()->color = Color(0.f, 0.f, 0.f, 1.f);
    GameObject::Create("Title", start->transform());
    GameObject* mission = GameObject::Create("Mission");
    missionText = GameObject::Create("Mission text", mission->transform())->AddComponent<Text>();
    unitsText = GameObject::Create("Text", GameObject::Create("Amount of units label")->transform())->AddComponent<Text>();
    playerText = GameObject::Create("Player castle strength text")->AddComponent<Text>();
    enemyText = GameObject::Create("Enemy castle strength text")->AddComponent<Text>();
    playerBar = GameObject::Create("Player castle strength bar")->AddComponent<Image>();
    enemyBar = GameObject::Create("Enemy castle strength bar")->AddComponent<Image>();
    player = Piece("Player Castle", 100.f);
    enemy = Piece("Enemy Castle", 100.f);
    shop = GameObject::Create("CharacterManager")->AddComponent<CharacterManager>();
    manager = GameObject::Create("Manager")->AddComponent<Manager>();
    manager->destroyCastle = rules.destroyCastle;
    manager->killEnemies = rules.killEnemies;
    manager->timeSeconds = rules.timeSeconds;
    manager->fadespeed = 1.f;
    engine.Step();  // the battle starts
  }
  /// Every object goes with the battle, so the next one starts alone.
  ~CastleBattle() {
    for (GameObject* go : engine_.RootObjects()) Object::Destroy(go);
    engine_.Step();
    ResetBattleModel();
    Time::SetTimeScale(1.f);
  }

  static std::shared_ptr<LocationInfo> Location(const char* id) {
    return std::make_shared<LocationInfo>(id, 900, 900, 900, 0, "Test", 4, 200, false);
  }
  static Castle* Piece(const char* tag, float lives, const char* name = "Wall") {
    GameObject* go = GameObject::Create(name);
    go->SetTag(tag);
    Castle* piece = go->AddComponent<Castle>();
    piece->lives = lives;
    return piece;
  }
  static bool Shown(const char* name) {
    GameObject* go = GameObject::Find(name);
    return go && go->activeSelf();
  }

  Engine& engine_;
  LogCapture quiet;  // the missing templates of the test location are logged
  Castle* player = nullptr;
  Castle* enemy = nullptr;
  CharacterManager* shop = nullptr;
  Manager* manager = nullptr;
  Text* missionText = nullptr;
  Text* unitsText = nullptr;
  Text* playerText = nullptr;
  Text* enemyText = nullptr;
  Image* playerBar = nullptr;
  Image* enemyBar = nullptr;
};

}  // namespace tv::test
