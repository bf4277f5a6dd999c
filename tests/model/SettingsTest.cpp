/*
 * Builds a full settings menu in an empty scene, lets its start run for one frame, and checks what
 * reached PlayerPrefs and the engine's quality, light, sound and camera settings. Most of those
 * targets are static state, so whatever a test writes before Build is what the menu finds when it
 * starts. The cases cover a first run, the mapping between stored numbers and engine values in
 * both directions, the switch that erases the stored data, and the pause that goes with opening
 * and closing the menu.
 */
#include "model/Settings.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "ui/Inertia.h"
#include "ui/CamController.h"

namespace tv {
namespace {

// The keys a first run has to leave behind. A newly stored setting is checked only after its key
// is added here; the player's colour and consent are left out because the tests look at them by
// value.
const char* const kSettingsKeys[] = {"QualityLevel", "AntiAliasing", "Vsync", "textureQuality", "ambientLight",
                                     "volume", "shadowDistance", "shadowCascades", "camMoveSpeed", "camZoomSpeed",
                                     "camMouseSensitivity", "camClampAngle", "blendWeights", "anisotropicFiltering",
                                     "shadowProjection"};

// The menu as "Game" has it: seven sliders with their ranges and starting values, two drop-downs, four tabs.
struct SettingsFixture : ::testing::Test {
  Engine engine;
  // Both pointers are null until Build runs and then refer to the latest menu, so a test that
  // builds again loses its way to the earlier one.
  Settings* settings = nullptr;
  GameObject* root = nullptr;

  // The limits go in before the value, so that SetValue works against the final range and not
  // against the slider's defaults.
  Slider* MakeSlider(const char* name, float lo, float hi, float value) {
    auto* s = GameObject::Create(name)->AddComponent<Slider>();
    s->minValue = lo;
    s->maxValue = hi;
    s->SetValue(value);
    return s;
  }
  Dropdown* MakeDropdown(const char* name, int options) {
    auto* d = GameObject::Create(name)->AddComponent<Dropdown>();
    // Only the number of options matters here: three options make 0 to 2 the valid choices, and
    // the labels merely repeat the index.
    for (int i = 0; i < options; ++i) d->options.push_back({std::to_string(i), ""});
    return d;
  }
  // Stored preferences that the menu should find must be written before this call, because its
  // last line already runs the start. All references are filled between AddComponent and that
  // first step. Calling it again without loading a scene adds a second menu beside the first.
  void Build(bool multiplayer = false, bool deletePlayerPrefs = false) {
    root = GameObject::Create("Settings");
    settings = root->AddComponent<Settings>();
    settings->multiplayer = multiplayer;
    settings->deletePlayerPrefs = deletePlayerPrefs;
    // One slider value feeds three colour channels: 0.25 is expected as the ambient light (0.25,
    // 0.25, 0.25, 1).
    settings->brightnessSlider = MakeSlider("Brightness", 0, 1, 0.25f);
    settings->volumeSlider = MakeSlider("Volume", 0, 1, 1);
    // The fraction is chosen to tell cutting from rounding: 12.9 is stored as 12, where rounding
    // would give 13.
    settings->shadowDistanceSlider = MakeSlider("ShadowDistance", 0, 150, 12.9f);
    settings->camMoveSpeedSlider = MakeSlider("MoveSpeed", 0, 100, 20);
    settings->camZoomSpeedSlider = MakeSlider("ZoomSpeed", 1, 100, 30);
    settings->camMouseSensitivitySlider = MakeSlider("Sensitivity", 1, 200, 60);
    settings->camClampAngleSlider = MakeSlider("ClampAngle", 0, 89, 80);
    settings->shadowCascadesDropdown = MakeDropdown("Cascades", 3);
    settings->shadowProjectionDropdown = MakeDropdown("Projection", 2);
    settings->_settingsMenu = GameObject::Create("Menu");
    settings->generalPanel = GameObject::Create("General");
    settings->musicPanel = GameObject::Create("Music");
    settings->lightingPanel = GameObject::Create("Lighting");
    settings->cameraPanel = GameObject::Create("Camera");
    settings->_greyLoading = GameObject::Create("Grey");
    GameObject* hidden = GameObject::Create("SettingsButton");
    // Starts switched off, so finding it active later proves that the menu's start turned it on.
    hidden->SetActive(false);
    settings->_allUIToActovate = {hidden};
    // Nothing has been stored or applied until this frame; the checks after Build rely on it.
    engine.Step();
  }
  // The static reference outlives the fixture and its engine, so it is cleared to keep the next
  // test from seeing an old menu.
  void TearDown() override { Settings::settingsMenuStatic = nullptr; }
};

// No settings key is written before Build, so the start has to store the slider values itself. The
// three keys written first belong to other features and must come through unchanged.
TEST_F(SettingsFixture, FirstRunStoresEveryKeyAndKeepsTheColourAndConsent) {
  PlayerPrefs::SetInt("PLAYER_COLOR", 3);
  PlayerPrefs::SetInt("PLAYER_COLOR_SET", 1);
  PlayerPrefs::SetInt("StartPolicyAccepted", 1);
  Build();
  for (const char* key : kSettingsKeys) EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
  EXPECT_EQ(PlayerPrefs::GetInt("PLAYER_COLOR"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("PLAYER_COLOR_SET"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("StartPolicyAccepted"), 1);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("camMoveSpeed"), 20.f);
  EXPECT_EQ(PlayerPrefs::GetInt("shadowDistance"), 12) << "cut to a whole number";
  EXPECT_FLOAT_EQ(CamController::movespeed, 20.f);
  EXPECT_FLOAT_EQ(CamController::zoomSpeed, 30.f);
  EXPECT_FLOAT_EQ(CamController::mouseSensitivity, 60.f);
  EXPECT_FLOAT_EQ(CamController::clampAngle, 80.f);
  EXPECT_EQ(RenderSettings::ambientLight, glm::vec4(0.25f, 0.25f, 0.25f, 1.f));
  EXPECT_TRUE(settings->_allUIToActovate[0]->activeSelf());
  EXPECT_FALSE(settings->_settingsMenu->activeSelf());
  EXPECT_FALSE(settings->_greyLoading->activeSelf());
  EXPECT_TRUE(settings->generalPanel->activeSelf());
  EXPECT_FALSE(settings->cameraPanel->activeSelf());
  EXPECT_EQ(Settings::settingsMenuStatic.get(), settings->_settingsMenu.get());
}

// The first table goes from engine values to stored numbers by calling StoreSettings directly, the
// second from stored numbers to engine and controls through a fresh Build. Cascades 4, 2 and 1 are
// stored as 2, 1 and 0, while a stored 0 is read back as 0 cascades, so one cascade does not
// survive the round trip as 1.
TEST_F(SettingsFixture, StoredValuesAreMappedBothWaysAndKeptInsideTheirControls) {
  struct Case {
    const char* what;
    int bones, aniso, cascades;
    ShadowProjection projection;
    int storedBones, storedAniso, storedCascades, storedProjection;  // -1: not written
  } store[] = {
      {"one bone, off, close", 1, 0, 4, ShadowProjection::CloseFit, 0, 0, 2, 0},
      {"two bones, forced, stable", 2, 2, 2, ShadowProjection::StableFit, 1, 2, 1, 1},
      {"four bones, enabled, one cascade", 4, 1, 1, ShadowProjection::StableFit, 2, 1, 0, 1},
      {"three bones and an odd filter write nothing", 3, 7, 0, ShadowProjection::CloseFit, -1, -1, 0, 0},
  };
  Build();
  for (const Case& c : store) {
    SCOPED_TRACE(c.what);
    // Without this the last row would still find the numbers stored by the row before it, 2 and 1,
    // and could not show that nothing was written.
    PlayerPrefs::DeleteAll();
    QualitySettings::blendWeights = c.bones;
    QualitySettings::anisotropicFiltering = c.aniso;
    QualitySettings::shadowCascades = c.cascades;
    QualitySettings::shadowProjection = c.projection;
    settings->StoreSettings();
    // HasKey is asked first because GetInt alone cannot tell a missing key from a stored default.
    EXPECT_EQ(PlayerPrefs::HasKey("blendWeights") ? PlayerPrefs::GetInt("blendWeights") : -1, c.storedBones);
    EXPECT_EQ(PlayerPrefs::HasKey("anisotropicFiltering") ? PlayerPrefs::GetInt("anisotropicFiltering") : -1,
              c.storedAniso);
    EXPECT_EQ(PlayerPrefs::GetInt("shadowCascades"), c.storedCascades);
    EXPECT_EQ(PlayerPrefs::GetInt("shadowProjection"), c.storedProjection);
  }

  // The first three fields are what is stored, the rest what is expected. Engine and control are
  // listed apart because they can differ: a stored projection of 5 shows as option 1, the last of
  // two.
  struct ReadCase {
    int cascades, projection;
    float volume;
    int engineCascades;
    ShadowProjection engineProjection;
    int shownCascades, shownProjection;
    float engineVolume;
  } read[] = {
      {2, 0, 0.5f, 4, ShadowProjection::CloseFit, 2, 0, 0.5f},
      {1, 1, 1.f, 2, ShadowProjection::StableFit, 1, 1, 1.f},
      {0, 5, 40.f, 0, ShadowProjection::StableFit, 0, 1, 1.f},  // 5 leaves the engine; a damaged 40 reaches it as 1
  };
  for (const ReadCase& c : read) {
    SCOPED_TRACE("cascades " + std::to_string(c.cascades) + " projection " + std::to_string(c.projection));
    // Gives each row a known starting point: the stored 0 has to change it to CloseFit, while the
    // stored 5 has to leave it at StableFit.
    QualitySettings::shadowProjection = ShadowProjection::StableFit;
    PlayerPrefs::SetFloat("camMoveSpeed", 7.f);  // stored before: the scene start only reads back
    PlayerPrefs::SetInt("shadowCascades", c.cascades);
    PlayerPrefs::SetInt("shadowProjection", c.projection);
    PlayerPrefs::SetFloat("volume", c.volume);
    engine.LoadSceneNow("Map");  // an empty stage for the next menu
    Build();
    EXPECT_EQ(QualitySettings::shadowCascades, c.engineCascades);
    EXPECT_EQ(QualitySettings::shadowProjection, c.engineProjection);
    EXPECT_EQ(settings->shadowCascadesDropdown->value(), c.shownCascades);
    EXPECT_EQ(settings->shadowProjectionDropdown->value(), c.shownProjection) << "past its options: the last";
    EXPECT_FLOAT_EQ(AudioListener::volume, c.engineVolume);
    EXPECT_FLOAT_EQ(CamController::movespeed, 7.f);
  }
}

// The old 55 must not reach the camera. Both the stored speed and the live one end at the slider's
// 20, which holds only if the erasing comes before the stored values are read.
TEST_F(SettingsFixture, TheResetSwitchErasesEveryKeyThenStoresTheSettingsAfresh) {
  PlayerPrefs::SetInt("LEVEL", 9);
  PlayerPrefs::SetInt("PLAYER_COLOR", 2);
  PlayerPrefs::SetFloat("camMoveSpeed", 55.f);
  Build(false, true);
  EXPECT_FALSE(PlayerPrefs::HasKey("LEVEL"));
  EXPECT_FALSE(PlayerPrefs::HasKey("PLAYER_COLOR"));
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("camMoveSpeed"), 20.f);
  EXPECT_FLOAT_EQ(CamController::movespeed, 20.f);
}

TEST_F(SettingsFixture, OpeningPausesTheBattleAndItsCameraOnlyOutsideTheTwoPlayerBattle) {
  for (bool multiplayer : {false, true}) {
    SCOPED_TRACE(multiplayer ? "two-player" : "single-player");
    // Each round starts with time running, so a scale of 0 after opening can only come from the
    // menu.
    Time::SetTimeScale(1.f);
    Build(multiplayer);
    // Created after the menu's start has already run, so the menu cannot depend on a camera
    // reference taken at that start.
    auto* inertia = GameObject::Create("Camera")->AddComponent<Inertia>();
    engine.Step();
    settings->openSettingsMenu();
    EXPECT_TRUE(Settings::MenuShown());
    // In single-player, opening stops time and switches the camera component off; with two players
    // both stay as they were.
    EXPECT_EQ(Time::timeScale(), multiplayer ? 1.f : 0.f);
    EXPECT_EQ(inertia->enabled(), multiplayer);
    settings->MusicPanelActive();
    EXPECT_TRUE(settings->musicPanel->activeSelf());
    EXPECT_FALSE(settings->generalPanel->activeSelf());
    Time::SetTimeScale(0.f);  // something else paused meanwhile: closing resumes all the same
    settings->closeSettingsMenu();
    EXPECT_FALSE(Settings::MenuShown());
    // With two players closing does not write the time scale, so the 0 set just above remains. In
    // single-player closing writes 1 whatever the scale was.
    EXPECT_EQ(Time::timeScale(), multiplayer ? 0.f : 1.f);
    EXPECT_TRUE(inertia->enabled());
  }
}

}  // namespace
}  // namespace tv
