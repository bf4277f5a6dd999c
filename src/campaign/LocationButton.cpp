/*
 * Ties a map button to one location, named by zone and location index, in LocationMissionRegistry.
 * Start keeps the mission picture and the map controller, then Init reads the lock state and
 * passes it to SetLocationLocked, which sets the look. OnPress hands the kept picture to GameModel
 * and the map.
 */
#include "campaign/LocationButton.h"

#include "campaign/LocationMissionRegistry.h"
#include "campaign/MapScreenController.h"
#include "model/GameModel.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Image.h"

namespace tv {

TV_COMPONENT(LocationButton, Component) {
  t.Field("_locationIndex", &LocationButton::_locationIndex);
  t.Field("_zoneIndex", &LocationButton::_zoneIndex);
  t.Field("_squareImage", &LocationButton::_squareImage);
  t.Field("_starFull", &LocationButton::_starFull);
  t.Method("Init", &LocationButton::Init);
  t.Method("SetLocationLocked", &LocationButton::SetLocationLocked);
  t.Method("OnPress", &LocationButton::OnPress);
}

void LocationButton::Start() {
  // Must come before Init, which may swap the sprite for _starFull; taken later, a won location
  // would hand on the star picture.
  if (Image* image = _squareImage.get()) _imageMission = image->sprite;
  _mapScreenController = MapScreenController::Instance;
  Init();
}

void LocationButton::Init() {
  if (!LocationMissionRegistry::RequireLocation(name(), _zoneIndex, _locationIndex)) {
    _isLocked = true;
    gameObject()->SetActive(false);
    return;
  }
  _isLocked = LocationMissionRegistry::GetIsLocationLocked(_zoneIndex, _locationIndex);
  Debug::Log(name() + " Button Init _zoneIndex = " + std::to_string(_zoneIndex) +
             ", _locationIndex = " + std::to_string(_locationIndex) + " isLocked = " + (_isLocked ? "True" : "False"));
  SetLocationLocked(_isLocked);
}

void LocationButton::SetLocationLocked(bool isLocked) {
  if (isLocked) {
    gameObject()->SetActive(false);
    return;
  }
  const auto info = LocationMissionRegistry::GetLocationInfo(_zoneIndex, _locationIndex);
  // When the lookup finds nothing, the picture stays as it is, just as for a location not yet won.
  if (info && info->IsCompleted())
    if (Image* image = _squareImage.get()) image->sprite = _starFull;
}

void LocationButton::OnPress() {
  // The zone's lock is asked at press time, while _isLocked dates from the last Init.
  if (LocationMissionRegistry::IsZoneLocked(_zoneIndex)) return;
  GameModel::OnPressMissionInvoke();
  GameModel::EnemyHouseSprite = _imageMission;
  if (MapScreenController* map = _mapScreenController.get()) {
    map->MoveSelectCircle(gameObject());
    map->OnPressLocationButtonNewUI(_zoneIndex, _locationIndex, _imageMission);
  }
}

}  // namespace tv
