/*
 * Carries settings between the stored preferences, the menu's controls and the live values of the
 * engine and the free camera. Start runs the chain in a fixed order: make sure the keys exist, let
 * ReadBack pass them through the controls into the live values, then hide the menu. Afterwards the
 * handlers open and close the menu, switch tabs and load scenes. Opening and closing form a pair
 * over the time scale and the camera drag.
 */
#include "model/Settings.h"

#include <optional>

#include "model/GameSounds.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "ui/Inertia.h"
#include "ui/CamController.h"

namespace tv {

TV_COMPONENT(Settings, Component) {
  t.Field("multiplayer", &Settings::multiplayer);
  t.Field("deletePlayerPrefs", &Settings::deletePlayerPrefs);
  t.Field("shadowCascadesDropdown", &Settings::shadowCascadesDropdown);
  t.Field("shadowProjectionDropdown", &Settings::shadowProjectionDropdown);
  t.Field("brightnessSlider", &Settings::brightnessSlider);
  t.Field("volumeSlider", &Settings::volumeSlider);
  t.Field("shadowDistanceSlider", &Settings::shadowDistanceSlider);
  t.Field("camMoveSpeedSlider", &Settings::camMoveSpeedSlider);
  t.Field("camZoomSpeedSlider", &Settings::camZoomSpeedSlider);
  t.Field("camMouseSensitivitySlider", &Settings::camMouseSensitivitySlider);
  t.Field("camClampAngleSlider", &Settings::camClampAngleSlider);
  t.Field("_settingsMenu", &Settings::_settingsMenu);
  t.Field("generalPanel", &Settings::generalPanel);
  t.Field("musicPanel", &Settings::musicPanel);
  t.Field("lightingPanel", &Settings::lightingPanel);
  t.Field("cameraPanel", &Settings::cameraPanel);
  t.Field("_allUIToActovate", &Settings::_allUIToActovate);
  t.Field("_greyLoading", &Settings::_greyLoading);
  t.Method("openSettingsMenu", &Settings::openSettingsMenu);
  t.Method("closeSettingsMenu", &Settings::closeSettingsMenu);
  t.Method("GeneralPanelActive", &Settings::GeneralPanelActive);
  t.Method("MusicPanelActive", &Settings::MusicPanelActive);
  t.Method("LightningPanelActive", &Settings::LightningPanelActive);
  t.Method("CameraPanelActive", &Settings::CameraPanelActive);
  t.Method("ButtonBackToMap", &Settings::ButtonBackToMap);
  t.Method("ButtonRestart", &Settings::ButtonRestart);
  t.Method("SetQuality", &Settings::SetQuality);
}

namespace {

// An unset or stale handle is skipped, so a scene without one of these objects still gets the rest
// of the handler.
void SetActive(const Handle<GameObject>& h, bool on) {
  if (GameObject* go = h.get()) go->SetActive(on);
}

void PlayButtonSound() {
  if (GameSounds* sounds = GameSounds::Instance.get()) sounds->PlayButtonSound();
}

/// The engine's skin-weight setting as stored: 0 one bone, 1 two, 2 four.
std::optional<int> StoredBlendWeights(int bones) {
  // Other counts give no value, and StoreSettings then leaves the key alone: 4 bones store 2, 3
  // bones store nothing.
  switch (bones) {
    case 1: return 0;
    case 2: return 1;
    case 4: return 2;
    default: return std::nullopt;
  }
}

std::optional<int> StoredAnisotropic(int mode) {
  if (mode >= 0 && mode <= 2) return mode;  // disabled, enabled, forced on
  return std::nullopt;
}

// ReadBack holds the reverse of this mapping (0 close, 1 stable), so the two must change together.
int StoredProjection(ShadowProjection p) { return p == ShadowProjection::CloseFit ? 0 : 1; }

/// Shows a stored value on its slider and gives back what the slider shows (inside its range).
float ShowOnSlider(const Handle<Slider>& slider, float stored) {
  // The value is read back after it is set because the slider may have limited it: on a range of 0
  // to 1 a stored 3 comes back as 1. Without a slider the stored number passes through unlimited.
  Slider* s = slider.get();
  if (!s) return stored;
  s->SetValue(stored);
  return s->value();
}

void ShowOnDropdown(const Handle<Dropdown>& dropdown, int stored) {
  if (Dropdown* d = dropdown.get()) d->SetValue(stored);  // past its options it shows the last
}

void StoreSlider(const char* key, const Handle<Slider>& slider) {
  // Without a slider nothing is written, so a number stored earlier under the key survives.
  if (const Slider* s = slider.get()) PlayerPrefs::SetFloat(key, s->value());
}

}  // namespace

bool Settings::MenuShown() {
  const GameObject* menu = settingsMenuStatic.get();
  // Tests the whole parent chain, so a menu under a switched-off parent counts as not shown.
  return menu && menu->activeInHierarchy();
}

void Settings::Start() {
  SetActive(_greyLoading, false);
  settingsMenuStatic = _settingsMenu;
  // Runs before the tabs and the menu are switched off below, so an object listed here that is
  // also one of those still ends up hidden.
  for (const Handle<GameObject>& ui : _allUIToActovate) SetActive(ui, true);
  // An absent float key reads as 0, so a zero camera speed marks the first run. Either branch must
  // come before ReadBack, which would otherwise push zeros into the sliders and the live settings.
  if (deletePlayerPrefs) DeletePlayerPrefs();
  else if (PlayerPrefs::GetFloat("camMoveSpeed") == 0.f) StoreSettings();  // never stored yet
  ReadBack();
  // The general panel is not touched here: it keeps the state the scene gave it and is the one tab
  // that can be showing when the menu first opens.
  SetActive(musicPanel, false);
  SetActive(lightingPanel, false);
  SetActive(cameraPanel, false);
  SetActive(_settingsMenu, false);
}

void Settings::StoreSettings() const {
  // The quality level, anti-aliasing, vsync, texture, blend weight and anisotropic keys are only
  // written here; ReadBack applies none of them.
  PlayerPrefs::SetInt("QualityLevel", QualitySettings::GetQualityLevel());
  PlayerPrefs::SetInt("AntiAliasing", QualitySettings::antiAliasing);
  PlayerPrefs::SetInt("Vsync", QualitySettings::vSyncCount);
  PlayerPrefs::SetInt("textureQuality", QualitySettings::masterTextureLimit);
  StoreSlider("ambientLight", brightnessSlider);
  StoreSlider("volume", volumeSlider);
  // Stored as an integer, with the fraction dropped (72.9 becomes 72); ReadBack fetches it with
  // GetInt, so the type must stay the same on both sides.
  if (const Slider* s = shadowDistanceSlider.get()) PlayerPrefs::SetInt("shadowDistance", static_cast<int>(s->value()));
  // Halving turns the counts 0, 2 and 4 into 0, 1 and 2, which are also the entries of the
  // drop-down.
  PlayerPrefs::SetInt("shadowCascades", QualitySettings::shadowCascades / 2);
  StoreSlider("camMoveSpeed", camMoveSpeedSlider);
  StoreSlider("camZoomSpeed", camZoomSpeedSlider);
  StoreSlider("camMouseSensitivity", camMouseSensitivitySlider);
  StoreSlider("camClampAngle", camClampAngleSlider);
  if (auto v = StoredBlendWeights(QualitySettings::blendWeights)) PlayerPrefs::SetInt("blendWeights", *v);
  if (auto v = StoredAnisotropic(QualitySettings::anisotropicFiltering)) PlayerPrefs::SetInt("anisotropicFiltering", *v);
  PlayerPrefs::SetInt("shadowProjection", StoredProjection(QualitySettings::shadowProjection));
}

void Settings::DeletePlayerPrefs() const {
  // Erases the whole preference store, not just the settings keys. StoreSettings refills those at
  // once, so ReadBack still finds values.
  PlayerPrefs::DeleteAll();
  StoreSettings();
}

void Settings::ReadBack() const {
  CamController::movespeed = ShowOnSlider(camMoveSpeedSlider, PlayerPrefs::GetFloat("camMoveSpeed"));
  CamController::zoomSpeed = ShowOnSlider(camZoomSpeedSlider, PlayerPrefs::GetFloat("camZoomSpeed"));
  CamController::mouseSensitivity = ShowOnSlider(camMouseSensitivitySlider, PlayerPrefs::GetFloat("camMouseSensitivity"));
  CamController::clampAngle = ShowOnSlider(camClampAngleSlider, PlayerPrefs::GetFloat("camClampAngle"));
  const float v = ShowOnSlider(brightnessSlider, PlayerPrefs::GetFloat("ambientLight"));
  // One brightness fills red, green and blue alike, which keeps the light grey: 0.4 gives (0.4,
  // 0.4, 0.4, 1).
  RenderSettings::ambientLight = glm::vec4(v, v, v, 1.f);
  AudioListener::volume = ShowOnSlider(volumeSlider, PlayerPrefs::GetFloat("volume"));
  QualitySettings::shadowDistance =
      ShowOnSlider(shadowDistanceSlider, static_cast<float>(PlayerPrefs::GetInt("shadowDistance")));
  const int cascades = PlayerPrefs::GetInt("shadowCascades");
  // Undoes the halving done in StoreSettings: a stored 2 means 4 cascades.
  QualitySettings::shadowCascades = cascades * 2;
  ShowOnDropdown(shadowCascadesDropdown, cascades);
  const int projection = PlayerPrefs::GetInt("shadowProjection");
  // A stored number other than 0 or 1 leaves the engine's projection as it was.
  if (projection == 0) QualitySettings::shadowProjection = ShadowProjection::CloseFit;
  if (projection == 1) QualitySettings::shadowProjection = ShadowProjection::StableFit;
  ShowOnDropdown(shadowProjectionDropdown, projection);
}

void Settings::ShowOnly(GameObject* tab) const {
  // The chosen tab is passed over, so one already showing is not switched off and on again. A null
  // `tab` (its panel is unset) hides all the others and shows nothing.
  for (const Handle<GameObject>* other : {&generalPanel, &musicPanel, &lightingPanel, &cameraPanel})
    if (other->get() != tab) SetActive(*other, false);
  if (tab) tab->SetActive(true);
}

void Settings::openSettingsMenu() {
  if (!multiplayer) {
    Time::SetTimeScale(0.f);
    if (Inertia* inertia = Inertia::Instance.get()) inertia->SetEnabled(false);
  }
  PlayButtonSound();
  SetActive(_settingsMenu, true);
}

void Settings::closeSettingsMenu() {
  PlayButtonSound();
  // Must use the same test as openSettingsMenu, or the battle would stay paused. The scale is set
  // to 1, not to its value from before the menu opened.
  if (!multiplayer) {
    Time::SetTimeScale(1.f);
    if (Inertia* inertia = Inertia::Instance.get()) inertia->SetEnabled(true);
  }
  SetActive(_settingsMenu, false);
}

void Settings::GeneralPanelActive() { ShowOnly(generalPanel.get()); }
void Settings::MusicPanelActive() { ShowOnly(musicPanel.get()); }
void Settings::LightningPanelActive() { ShowOnly(lightingPanel.get()); }
void Settings::CameraPanelActive() { ShowOnly(cameraPanel.get()); }

void Settings::ButtonBackToMap() {
  PlayButtonSound();
  // The cover goes up before the load is requested, so that it is already on while the scene
  // changes.
  SetActive(_greyLoading, true);
  LoadMapScreen();
}

void Settings::ButtonRestart() {
  PlayButtonSound();
  SetActive(_greyLoading, true);
  ReloadGame();
}

void Settings::LoadMapScreen() { SceneManager::LoadScene("Map"); }
// Loads the scene by this fixed name, whichever scene the menu stands in.
void Settings::ReloadGame() { SceneManager::LoadScene("Game"); }

}  // namespace tv
