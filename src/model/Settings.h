#pragma once
// Settings: the battle scenes' settings menu (general, music, lighting and camera tabs) and the stored display and
// camera settings. When its scene starts it stores the settings on the first run (as the scene's sliders and the
// engine have them), then applies the stored values to the free camera's speeds, the ambient light, the master
// volume and the engine's shadow settings and shows them on its sliders and drop-downs. While open it pauses a
// single-player battle. Stored values reach the engine as their slider shows them, so a damaged value is brought
// back into the slider's range; a drop-down given an entry past its options shows its last.
#include <vector>

#include "platform/core/Component.h"

namespace tv {

class Dropdown;
class Slider;

class Settings : public Component {
 public:
  // ---- scene settings, in declared order --------------------------------------------------------------------------
  /// The menu of the two-player battle: opening and closing it leave the time scale and the camera drag alone.
  bool multiplayer = false;
  /// Reset switch: every stored key is erased when the scene starts (no shipped scene sets it).
  bool deletePlayerPrefs = false;
  Handle<Dropdown> shadowCascadesDropdown;
  Handle<Dropdown> shadowProjectionDropdown;
  Handle<Slider> brightnessSlider;
  Handle<Slider> volumeSlider;
  Handle<Slider> shadowDistanceSlider;
  Handle<Slider> camMoveSpeedSlider;
  Handle<Slider> camZoomSpeedSlider;
  Handle<Slider> camMouseSensitivitySlider;
  Handle<Slider> camClampAngleSlider;
  Handle<GameObject> _settingsMenu;
  /// The menu of the current scene (set when it starts); the battles hide touch buttons and the minimap while it
  /// is shown.
  static inline Handle<GameObject> settingsMenuStatic;
  Handle<GameObject> generalPanel;
  Handle<GameObject> musicPanel;
  Handle<GameObject> lightingPanel;
  Handle<GameObject> cameraPanel;
  /// Interface objects switched on when the menu starts.
  std::vector<Handle<GameObject>> _allUIToActovate;
  /// Grey cover shown while a scene loads.
  Handle<GameObject> _greyLoading;

  /// The current scene's menu is shown.
  static bool MenuShown();

  // ---- handlers bound in the scene --------------------------------------------------------------------------------
  void openSettingsMenu();
  void closeSettingsMenu();
  void GeneralPanelActive();
  void MusicPanelActive();
  void LightningPanelActive();
  void CameraPanelActive();
  void ButtonBackToMap();
  void ButtonRestart();
  /// The quality drop-down's handler: takes a level and changes nothing until the scene starts again.
  void SetQuality(int level) {}

  /// Writes every settings key from the sliders and the engine, in the stored order (a key the engine's current
  /// setting has no value for is left unwritten).
  void StoreSettings() const;

 protected:
  void Start() override;

 private:
  void DeletePlayerPrefs() const;
  void ReadBack() const;
  void ShowOnly(GameObject* tab) const;
  void LoadMapScreen();
  void ReloadGame();
};

}  // namespace tv
