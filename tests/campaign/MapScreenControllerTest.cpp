/*
 * Drives the map screen as a player would: prefs are stored, the map is opened, buttons and arrows
 * are pressed, and engine time runs until the delayed steps fall due. Stored wins and LEVEL decide
 * which zone opens, so they must be set before OpenMap. A press selects a location, the arrows
 * change the zone in view, and the start hands the selection to the static GameModel. Prefs and
 * GameModel outlive a single OpenMap, so tests with several cases rewrite or reset the values they
 * depend on.
 */
#include "campaign/MapScreenController.h"

#include <string>

#include <gtest/gtest.h>

#include "MapTestSupport.h"
#include "campaign/LocationButton.h"
#include "campaign/LocationButtonNew.h"
#include "campaign/LocationMissionRegistry.h"
#include "campaign/LocationObjectivesUIOnMapNew.h"
#include "model/GameModel.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/text/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tv {
namespace {

using test::Win;

class MapScreenControllerTest : public test::MapFixture {
 protected:
  // Yields a text naming the path when the object or its Text is missing, so a failed comparison
  // says what was not found instead of crashing on null.
  static std::string TextAt(const char* path) {
    GameObject* go = GameObject::Find(path);
    const Text* t = go ? go->GetComponent<Text>() : nullptr;
    return t ? t->text : "<no text at " + std::string(path) + ">";
  }
  // No more than a successful lookup, so a hidden object and one that does not exist both read as
  // false.
  static bool Active(const char* path) { return GameObject::Find(path) != nullptr; }
  static GameObject* ZoneObject(int zone) {
    return GameObject::Find("MapZone" + std::to_string(zone));
  }
};

// With no LEVEL stored the map opens on zone 3, which is locked because zone 2 has no stars; the
// message therefore names zone 2, Alpha Centauri.
TEST_F(MapScreenControllerTest, AFirstStartOpensOnLockedHellWithTheFirstLaunchLogged) {
  LogCapture log;
  MapScreenController* map = OpenMap();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->_activeZoneIndex, 3);
  EXPECT_EQ(TextAt("Canvas/TopBar/ZoneName"), "Hell");
  EXPECT_EQ(TextAt("Canvas/TopBar/Stars/Count"), "0/7");
  EXPECT_EQ(TextAt("Canvas/ZoneLocked/Text"), "Get more stars in Alpha Centauri first");
  ASSERT_NE(ZoneObject(3), nullptr);
  // The buttons are reached through the zone's transform because they are inactive, and the check
  // needs the object itself to read its state.
  EXPECT_FALSE(ZoneObject(3)->transform()->Find("Buttons")->gameObject()->activeSelf()) << "a locked zone hides them";
  EXPECT_FALSE(Active("Canvas/FadeToBlack"));
  EXPECT_EQ(log.Count("LOG EVENT: First Launch!"), 1);
  EXPECT_EQ(log.Count("LOG EVENT: Loaded Map Screen"), 1);
  EXPECT_EQ(log.Count("NotificationWindow:"), 0);
  // The first launch is recorded as 0, so the default of -1 is what tells it from a key that was
  // never written.
  EXPECT_EQ(PlayerPrefs::GetInt("FIRST_LAUNCH", -1), 0);
  EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(MapScreenControllerTest, AStoredLevelOutsideTheZonesOpensTheNearestZoneAndStaysStored) {
  struct Case {
    int stored, zone;
  };
  // Values beyond the range go to the nearest end, 7 and 4 to zone 3 and -2 to zone 0. Opening the
  // map only limits the zone it shows and does not write the corrected number back.
  for (const Case c : {Case{7, 3}, Case{4, 3}, Case{-2, 0}, Case{2, 2}}) {
    PlayerPrefs::SetInt("LEVEL", c.stored);
    MapScreenController* map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->_activeZoneIndex, c.zone) << "LEVEL " << c.stored;
    EXPECT_EQ(PlayerPrefs::GetInt("LEVEL"), c.stored);
  }
}

TEST_F(MapScreenControllerTest, AZoneThatJustOpenedIsAnnouncedOnceAndShown) {
  PlayerPrefs::SetInt("LEVEL", 0);
  // Five stars in zone 0 open zone 1. The map then leaves the stored zone 0 for the new one and
  // stores 1 as LEVEL.
  Win({"0_0", "0_1", "0_2", "0_3", "0_4"});
  LogCapture log;
  MapScreenController* map = OpenMap();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->_activeZoneIndex, 1);
  EXPECT_EQ(log.Count("NotificationWindow: Unlocked The Levant !"), 1);
  EXPECT_TRUE(Active("Canvas/Notice/Window"));
  EXPECT_EQ(PlayerPrefs::GetInt("LEVEL"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("ZONE_UNLOCKED_NOTIFICATION_SHOWED1"), 1);
  EXPECT_TRUE(GameObject::Find("Audio/ZoneUnlocked")->GetComponent<AudioSource>()->isPlaying());
  EXPECT_EQ(ZoneObject(0), nullptr) << "zone 0's object was replaced";
  EXPECT_NE(Button("1_0"), nullptr);
  EXPECT_EQ(Button("1_3"), nullptr) << "needs two stars of zone 1";

  // Drops the first opening's lines, so the count below covers the second opening alone; the
  // stored SHOWED1 flag keeps that one quiet.
  log.Clear();
  map = OpenMap();
  EXPECT_EQ(map->_activeZoneIndex, 1);
  EXPECT_EQ(log.Count("NotificationWindow:"), 0);
}

TEST_F(MapScreenControllerTest, TheLockedZoneMessageNamesTheThresholdOrTheZoneBefore) {
  // No map is opened in this test, so the catalogue is prepared by hand before the texts are asked
  // for.
  LocationMissionRegistry::Init();
  Win({"0_0", "0_1"});
  EXPECT_EQ(MapScreenController::ZoneLockedText(1), "Get 5 more stars in Northumbria first") << "not the 3 missing";
  EXPECT_EQ(MapScreenController::ZoneLockedText(2), "Get more stars in The Levant first");
  EXPECT_EQ(MapScreenController::ZoneLockedText(0), "") << "zone 0 is never locked";
  // Only the words around the zone name are translated; the name itself stays Alpha Centauri, in
  // the same place in the sentence.
  Localization::SetLanguage("ZH");
  EXPECT_EQ(MapScreenController::ZoneLockedText(3), Localization::Get("GET_MORE_STARS_IN") + " Alpha Centauri " +
                                                        Localization::Get("FIRST"));
}

TEST_F(MapScreenControllerTest, ArrowsWrapAtOnceAndRefreshTheZoneUnderAFade) {
  struct Case {
    int level;
    const char* method;
    int zone;
  };
  // The first two cases wrap around the ends, 3 to 0 and 0 to 3; the others step between
  // neighbours. Nothing is won here, so the arrows evidently reach locked zones as well.
  for (const Case c : {Case{3, "OnButtonNextZone", 0}, Case{0, "OnButtonPreviousZone", 3},
                       Case{1, "OnButtonNextZone", 2}, Case{2, "OnButtonPreviousZone", 1}}) {
    PlayerPrefs::SetInt("LEVEL", c.level);
    MapScreenController* map = OpenMap();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->_activeZoneIndex, c.level);
    const int before = map->_activeZoneIndex;
    if (std::string(c.method) == "OnButtonNextZone")
      map->OnButtonNextZone();
    else
      map->OnButtonPreviousZone();
    EXPECT_EQ(map->_activeZoneIndex, c.zone) << c.method << " from " << before;
    EXPECT_TRUE(Active("Canvas/FadeToBlack"));
    EXPECT_TRUE(GameObject::Find("Audio/Select")->GetComponent<AudioSource>()->isPlaying());
    // The index changes with the press, but the zone objects are swapped later, under the fade.
    // Code that runs in between sees the new index together with the old zone's object.
    EXPECT_NE(ZoneObject(before), nullptr) << "the old zone stays until UpdateZone";
    engine_.RunSeconds(0.15);
    EXPECT_EQ(ZoneObject(before), nullptr);
    EXPECT_NE(ZoneObject(c.zone), nullptr);
    EXPECT_EQ(TextAt("Canvas/TopBar/ZoneName"), LocationMissionRegistry::ZoneNames[c.zone]);
    EXPECT_TRUE(Active("Canvas/FadeToBlack"));
    // Brings the time since the press to 0.45 s, just past the end of the fade.
    engine_.RunSeconds(0.3);
    EXPECT_FALSE(Active("Canvas/FadeToBlack")) << "StopFade at 0.4 s";
  }
}

// The start hands over the selected location, its position and its own zone, however the player stepped since.
TEST_F(MapScreenControllerTest, StartingAMissionHandsTheSelectedLocationToTheBattle) {
  struct Case {
    const char* name;
    int level;
    const char* press;  // null: nothing selected
    int nextPresses;
    int storedLevel;
    int index;
  };
  // In the third case three Next presses walk from zone 0 through 1 and 2 to 3, the zone a single
  // Previous would reach. LEVEL must still be 0 and the index 5, since both follow the selected
  // location and not the zone in view.
  const Case cases[] = {
      {"1_0 on zone 1, then Next", 1, "1_0", 1, 1, 0},
      {"0_0 on zone 0", 0, "0_0", 0, 0, 0},
      {"0_5 on zone 0, then Previous to zone 3", 0, "0_5", 3, 0, 5},
      {"nothing selected on zone 2", 2, nullptr, 0, 2, 0},
  };
  for (const Case& c : cases) {
    // LocationInfo is static, so without the reset the last case, which expects null, would find
    // the record of the case before it.
    test::ResetBattleModel();
    PlayerPrefs::DeleteAll();
    Win({"0_0", "0_1", "0_2", "0_3", "0_4"});
    // Without this flag the map would announce zone 1 and open there, and the cases that start on
    // zone 0 would fail at the zone check.
    PlayerPrefs::SetInt("ZONE_UNLOCKED_NOTIFICATION_SHOWED1", 1);
    PlayerPrefs::SetInt("LEVEL", c.level);
    MapScreenController* map = OpenMap();
    ASSERT_NE(map, nullptr) << c.name;
    ASSERT_EQ(map->_activeZoneIndex, c.level) << c.name;
    if (c.press) {
      GameObject* button = Button(c.press);
      ASSERT_NE(button, nullptr) << c.name;
      button->GetComponent<LocationButton>()->OnPress();
      EXPECT_EQ(GameModel::EnemyHouseSprite, std::string("sprites/map/Mission") + c.press) << c.name;
    }
    for (int i = 0; i < c.nextPresses; ++i) {
      map->OnButtonNextZone();
      // Half a second outlasts the 0.4 s fade, so each step finishes before the next press.
      engine_.RunSeconds(0.5);
    }
    map->OnButtonStartMission();
    EXPECT_EQ(PlayerPrefs::GetInt("LEVEL"), c.storedLevel) << c.name;
    EXPECT_EQ(GameModel::CurrentLocationIndex, c.index) << c.name;
    if (c.press)
      EXPECT_EQ(GameModel::LocationInfo.get(),
                LocationMissionRegistry::GetLocationInfo(c.press[0] - '0', c.press[2] - '0').get())
          << c.name << ": the catalogue's own record";
    else
      EXPECT_EQ(GameModel::LocationInfo, nullptr) << c.name;
    EXPECT_TRUE(Active("Canvas/FadeToBlack")) << c.name;
  }
  // Only the last case runs on into the battle. At 0.9 s the map is still active and at 1.1 s it
  // has gone, which brackets the one-second delay; a start with nothing selected loads the battle
  // scene too.
  engine_.RunSeconds(0.9);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Map");
  engine_.RunSeconds(0.2);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Game") << "LoadGameScene after 1 s";
}

TEST_F(MapScreenControllerTest, APressShowsTheMissionAtItsTitlesFontSize) {
  PlayerPrefs::SetInt("LEVEL", 0);
  Win({"0_0", "0_1", "0_2", "0_3", "0_4", "1_0"});
  // Five wins open zone 1, so its notice is marked as shown to keep the map on zone 0 for the
  // first case.
  PlayerPrefs::SetInt("ZONE_UNLOCKED_NOTIFICATION_SHOWED1", 1);
  MapScreenController* map = OpenMap();
  ASSERT_NE(map, nullptr);
  struct Case {
    const char* id;
    int zone;
    const char* title;
    int fontSize;
  };
  // The two titles sit on either side of the limit: 30 characters keep size 57, and 31 drop to 48.
  for (const Case c : {Case{"0_1", 0, "The Ukhousian Dynasty must fall", 48},  // 31 characters
                       Case{"1_1", 1, "Obliterate the Daequca Dynasty", 57}}) {  // 30 characters
    if (map->_activeZoneIndex != c.zone) {
      map->OnButtonNextZone();
      engine_.RunSeconds(0.5);
    }
    GameObject* button = Button(c.id);
    ASSERT_NE(button, nullptr) << c.id;
    LogCapture log;
    button->GetComponent<LocationButton>()->OnPress();
    engine_.Step();
    const Text* title = GameObject::Find("Canvas/ObjectivesUINew/Objectives/Title")->GetComponent<Text>();
    EXPECT_EQ(title->text, c.title);
    EXPECT_EQ(title->fontSize, c.fontSize) << c.title;
    // The title's length is logged as a number, so 31 or 30 must appear in the captured lines.
    EXPECT_TRUE(log.Contains(std::to_string(std::string(c.title).size())));
    EXPECT_EQ(GameObject::Find("Canvas/ObjectivesUINew/Objectives/Icon")->GetComponent<Image>()->sprite,
              std::string("sprites/map/Mission") + c.id);
    EXPECT_EQ(map->_activeLocation.get(), LocationMissionRegistry::GetLocationInfo(c.zone, c.id[2] - '0').get());
  }
  // Each of these characters takes three bytes in UTF-8 but one UTF-16 unit. A size chosen by byte
  // count would treat the title as too long and give 48.
  EXPECT_EQ(LocationObjectivesUIOnMapNew::FontSizeFor("关卡关卡关卡关卡关卡关卡关卡关卡关卡关卡关卡关卡关卡关卡关卡"), 57);
  // The letter counts one and the emoji two, a surrogate pair, although the string holds five
  // bytes.
  EXPECT_EQ(Utf16Length("a\xF0\x9F\x8F\xB0"), 3) << "a castle emoji takes two units";
}

TEST_F(MapScreenControllerTest, ButtonsShowWhatIsWonAndHideWhatIsLocked) {
  PlayerPrefs::SetInt("LEVEL", 0);
  Win({"0_0"});
  OpenMap();
  ASSERT_NE(Button("0_0"), nullptr);
  EXPECT_EQ(Button("0_0")->GetComponent<Image>()->sprite, "sprites/map/StarFull");
  // The star replaces only the picture on the button; the mission's own picture is kept in
  // _imageMission.
  EXPECT_EQ(Button("0_0")->GetComponent<LocationButton>()->_imageMission, "sprites/map/Mission0_0");
  ASSERT_NE(Button("0_1"), nullptr);
  EXPECT_EQ(Button("0_1")->GetComponent<Image>()->sprite, "sprites/map/Mission0_1");
  // One win gives one star, enough for 0_1 but not for 0_3.
  EXPECT_EQ(Button("0_3"), nullptr) << "needs two stars";
  EXPECT_EQ(TextAt("Canvas/TopBar/Stars/Count"), "1/7");
  EXPECT_FALSE(Active("Canvas/ZoneLocked"));
}

TEST_F(MapScreenControllerTest, AButtonNamingNoLocationSaysSoAndStaysHidden) {
  OpenMap();
  LogCapture log;
  GameObject* stray = GameObject::Create("Location 2_6");
  LocationButton* button = stray->AddComponent<LocationButton>();
  button->_zoneIndex = 2;
  // Zone 2 has six locations, 0 to 5, so 6 is the first index with no record. Both indices are set
  // before the first frame, in which the button looks its location up.
  button->_locationIndex = 6;
  engine_.Step();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Location 2_6: no location 2_6"));
  EXPECT_FALSE(stray->activeSelf());
}

// The second kind of button opens the other panel, raises no map event and leaves the marker and picture alone.
TEST_F(MapScreenControllerTest, TheSecondButtonKindOpensTheFirstPanelQuietly) {
  PlayerPrefs::SetInt("LEVEL", 0);
  MapScreenController* map = OpenMap();
  ASSERT_NE(map, nullptr);
  int pressed = 0;
  // Counts each time the event is raised; it must still be 0 after both presses.
  GameModel::OnPressMission.Add(nullptr, [&pressed] { ++pressed; });
  struct Case {
    int location;
    bool locked;
    const char* part;  // the panel part shown by a press
  };
  // With nothing won, location 0 is open, while location 3 needs two stars and is locked, so the
  // two presses reach different parts of the same panel.
  for (const Case c : {Case{0, false, "Canvas/ObjectivesUI/Objectives"}, Case{3, true, "Canvas/ObjectivesUI/NeedMoreStars"}}) {
    GameObject* go = GameObject::Create("New button");
    LocationButtonNew* button = go->AddComponent<LocationButtonNew>();
    GameObject* lock = GameObject::Create("Lock");
    GameObject* stars = GameObject::Create("Stars");
    button->_lockImage = lock;
    button->_stars = stars;
    button->_zoneIndex = 0;
    button->_locationIndex = c.location;
    engine_.Step();
    EXPECT_EQ(go->activeSelf(), !c.locked) << c.location;
    // The lock picture stays off even for the locked location, where the whole button is hidden
    // instead.
    EXPECT_FALSE(lock->activeSelf());
    EXPECT_EQ(stars->activeSelf(), !c.locked);
    // OnPress is called directly, so it also runs on the hidden button: the locked location still
    // becomes the selected index and shows what is missing.
    button->OnPress();
    EXPECT_TRUE(Active(c.part)) << c.location;
    EXPECT_EQ(map->_locationIndex, c.location);
  }
  EXPECT_EQ(pressed, 0);
  EXPECT_TRUE(GameModel::EnemyHouseSprite.empty());
  // The marker is still at its parking position, so neither press moved it to a location.
  EXPECT_EQ(GameObject::Find("Canvas/SelectCircle")->transform()->position(), MapScreenController::kParkedCircle);
}

TEST_F(MapScreenControllerTest, EscapeQuitsAtOnce) {
  OpenMap();
  // The key goes into the feed before the step, so the very next frame sees it and one frame is
  // enough to request the quit.
  InputFeed::Key(KeyCode::Escape, true);
  engine_.Step();
  EXPECT_TRUE(engine_.quitRequested());
}

// The map first opens in Chinese, switches to English and loads again, which gives two Loaded Map
// Screen events. The first pass has already stored FIRST_LAUNCH, so the reload does not log a
// second first launch.
TEST_F(MapScreenControllerTest, AnotherLanguageReloadsTheMapOnceInEnglish) {
  Localization::SetLanguage("ZH");
  LogCapture log;
  OpenMap();
  engine_.Step();
  EXPECT_EQ(Localization::language(), "EN");
  EXPECT_EQ(log.Count("LOG EVENT: Loaded Map Screen"), 2) << "the first pass ran whole, the reload once more";
  EXPECT_EQ(log.Count("LOG EVENT: First Launch!"), 1);
}

}  // namespace
}  // namespace tv
