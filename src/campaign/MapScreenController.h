#pragma once
// MapScreenController: the campaign map ("Map"). Shows one zone at a time from its template, with the zone's name,
// its stars and, for a locked zone, where to win more; steps through the zones with two arrows; selects a location
// on a tap and starts its mission, handing it to the battle through GameModel and loading "Game".
#include <memory>
#include <string>

#include "campaign/LocationInfo.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace tv {

class Animator;
class AudioSource;
class Camera;
class LocationObjectivesUIOnMap;
class LocationObjectivesUIOnMapNew;
class NotificationWindow;
class Text;

class MapScreenController : public Component {
 public:
  /// The panel that also carries the need-more-stars part.
  Handle<LocationObjectivesUIOnMap> _locationObjectivesUIOnMap;
  /// The panel with mission text and picture.
  Handle<LocationObjectivesUIOnMapNew> _locationObjectivesUIOnMapNew;
  /// The location last selected (the catalogue's own record); null until one is selected.
  std::shared_ptr<LocationInfo> _activeLocation;
  /// Stars of the zone shown, as "3/7".
  Handle<Text> _textCollectedStars;
  Handle<Text> _textZoneName;
  /// The black cover, switched on for a fade and off again; plays "FadeInBlack" and "FadeBlack".
  Handle<Animator> _fadeToBlack;
  /// The object made from the zone's template; replaced on every zone change.
  Handle<GameObject> _activeZoneGameObject;
  /// The zone shown, 0 to 3.
  int _activeZoneIndex = 0;
  static inline Handle<MapScreenController> Instance;
  /// Handed to each zone object.
  Handle<Camera> _mapCamera;
  Handle<Text> _textZoneLocked;
  Handle<GameObject> _zoneLockedUI;
  Handle<NotificationWindow> _notificationWindow;
  /// Zone arrows, location taps and the mission start.
  Handle<AudioSource> _selectZoneAudio;
  Handle<AudioSource> _zoneUnlockedAudio;
  /// The marker put on the tapped location button; parked at (1000, 1000, 1000) while none is marked.
  Handle<GameObject> SelectCircle;
  /// Position in its zone of the location last selected.
  int _locationIndex = 0;
  /// Zone of the location last selected: the zone a started mission is played in.
  int _activeLocationZone = 0;

  /// Where SelectCircle waits while no button is marked.
  static constexpr glm::vec3 kParkedCircle{1000.f, 1000.f, 1000.f};
  /// Puts SelectCircle on `button` (a UI object), or parks it when null.
  void MoveSelectCircle(const GameObject* button);
  /// Resource path of zone `zone`'s template.
  static std::string ZoneTemplatePath(int zone);

  /// Shows zone `zone` (held to 0 to 3): a fresh zone object, its stars and name, and the locked-zone message if
  /// locked.
  void SetZone(int zone);
  void OnButtonNextZone();
  void OnButtonPreviousZone();
  /// From a LocationButton: selects (zone, index) and opens the mission panel with its picture.
  void OnPressLocationButtonNewUI(int zone, int index, const std::string& missionImage);
  /// From a LocationButtonNew: selects (zone, index) and opens the other panel.
  void OnPressLocationButton(int zone, int index);
  /// Hands the selected location to the battle and loads "Game" after 1 s.
  void OnButtonStartMission();
  void CloseObjectivesUI();
  /// Loads "Outro0".
  void LoadOutro();

  /// The locked-zone message for zone `zone` (1 to 3; empty for any other), in the current language.
  static std::string ZoneLockedText(int zone);

  // ---- delayed calls, by name ----------------------------------------------------------------------------------
  /// Shows _activeZoneIndex (0.1 s after an arrow).
  void UpdateZone();
  /// Switches the fade cover off (0.4 s after an arrow).
  void StopFade();
  /// Loads "Game" (1 s after the mission start).
  void LoadGameScene();

 protected:
  void Start() override;
  void Update() override;

 private:
  void StepZone(int zone);
  void Select(int zone, int index);
  void ShowZoneUnlockedNotice();
  void PlaySelect() const;
  void SetFade(bool on, const char* state) const;
};

}  // namespace tv
