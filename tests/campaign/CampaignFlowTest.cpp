// The map and the castle battle together: the hand-over, the battle's templates for every location, the star
// a win brings back to the map, and the outro after the last locations.
#include <string>

#include <gtest/gtest.h>

#include "MapTestSupport.h"
#include "campaign/LocationButton.h"
#include "campaign/LocationMissionRegistry.h"
#include "model/GameModel.h"
#include "model/Manager.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tv {
namespace {

using test::Win;

class CampaignFlowTest : public test::MapFixture {};

// GetStarsMax doubles as the number of locations in a zone, since each location is worth one star,
// so the inner loop visits every location.
TEST_F(CampaignFlowTest, EveryLocationsBattlefieldAndCastlesHaveTemplates) {
  for (int z = 0; z < LocationMissionRegistry::ZoneCount; ++z)
    for (int l = 0; l < LocationMissionRegistry::GetStarsMax(z); ++l) {
      const auto info = LocationMissionRegistry::GetLocationInfo(z, l);
      // The indices become part of the template names: location 3_4, with background 39, player
      // castle 0 and enemy castle 30, asks for Background39, PlayerCastle0 and EnemyCastle30.
      for (const std::string& path : {"Backgrounds/Background" + std::to_string(info->BackgroundIndex()),
                                      "PlayerCastles/PlayerCastle" + std::to_string(info->PlayerCastleIndex()),
                                      "EnemyCastles/EnemyCastle" + std::to_string(info->OpponentCastleIndex())})
        EXPECT_NE(Resources::LoadTemplate(path), nullptr) << z << "_" << l << ": " << path;
    }
}

TEST_F(CampaignFlowTest, AWonCastleBattleBringsTheMapOneMoreStar) {
  struct Case {
    const char* id;
    int level;
    std::vector<const char*> won;
    const char* after;  // the scene the win leads to
  };
  // For 3_4 the five wins in zone 2 open zone 3, and the three in zone 3 supply the three stars
  // the location asks for.
  const Case cases[] = {
      {"0_0", 0, {}, "Map"},
      {"3_4", 3, {"2_0", "2_1", "2_2", "2_3", "2_4", "3_0", "3_1", "3_2"}, "Map"},
      {"3_5", 3, {"2_0", "2_1", "2_2", "2_3", "2_4", "3_0", "3_1", "3_2", "3_3"}, "Outro0"},
  };
  for (const Case& c : cases) {
    // GameModel and Manager keep static state, and prefs last from case to case, so both are
    // cleared before each map is opened.
    test::ResetBattleModel();
    PlayerPrefs::DeleteAll();
    for (const char* id : c.won) Win({id});
    // Zone 3 counts as already announced, so the last two cases open without its unlock notice.
    PlayerPrefs::SetInt("ZONE_UNLOCKED_NOTIFICATION_SHOWED3", 1);
    PlayerPrefs::SetInt("LEVEL", c.level);
    MapScreenController* map = OpenMap();
    ASSERT_NE(map, nullptr) << c.id;
    const int zone = c.id[0] - '0';
    const int starsBefore = LocationMissionRegistry::GetStarsCount(zone);
    GameObject* button = Button(c.id);
    ASSERT_NE(button, nullptr) << c.id;
    button->GetComponent<LocationButton>()->OnPress();
    map->OnButtonStartMission();
    engine_.RunSeconds(1.2);
    ASSERT_EQ(SceneManager::GetActiveScene().name, "Game") << c.id;
    ASSERT_NE(Manager::Instance.get(), nullptr) << c.id << ": the castle battle runs for a handed-over location";
    // Comparing pointers shows that the battle received the catalogue's own record, not merely one
    // with equal values.
    EXPECT_EQ(GameModel::LocationInfo.get(), LocationMissionRegistry::GetLocationInfo(zone, c.id[2] - '0').get());
    engine_.RunSeconds(2.0);
    LogCapture log;
    // The flag stands in for a fought battle; everything after it must follow from engine time
    // alone.
    Manager::victory = true;
    engine_.RunSeconds(1.2);
    EXPECT_FALSE(LocationMissionRegistry::GetLocationInfo(zone, c.id[2] - '0')->IsCompleted()) << "not before 1.4 s";
    engine_.RunSeconds(5.0);
    EXPECT_EQ(SceneManager::GetActiveScene().name, c.after) << c.id;
    EXPECT_EQ(LocationMissionRegistry::GetStarsCount(zone), starsBefore + 1) << c.id;
    EXPECT_EQ(PlayerPrefs::GetInt(std::string(c.id) + "COMPLETE"), 1);
    EXPECT_EQ(log.Count(std::string("LOG EVENT: Completed ") + c.id), 1);
    if (std::string(c.after) != "Map") continue;
    engine_.Step();
    engine_.Step();
    // The earlier pointer belonged to the map that the battle replaced, so the controller is
    // fetched again.
    map = MapScreenController::Instance.get();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->_activeZoneIndex, zone);
    const Text* count = GameObject::Find("Canvas/TopBar/Stars/Count")->GetComponent<Text>();
    // The fixed 7 fits because only zones 0 and 3 get this far, both with seven locations: 0_0
    // gives 1/7 and 3_4 gives 4/7.
    EXPECT_EQ(count->text, std::to_string(starsBefore + 1) + "/7");
    ASSERT_NE(Button(c.id), nullptr);
    EXPECT_EQ(Button(c.id)->GetComponent<Image>()->sprite, "sprites/map/StarFull");
  }
}

}  // namespace
}  // namespace tv
