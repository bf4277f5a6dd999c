/*
 * Shows or hides a map button by its location's lock state and passes presses to the map. Start
 * stores the controller and runs Init, which asks the registry and hands the answer to
 * SetLocationLocked. OnPress then uses the stored controller, and does nothing if there is none.
 */
#include "campaign/LocationButtonNew.h"

#include "campaign/LocationMissionRegistry.h"
#include "campaign/MapScreenController.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Image.h"

namespace tv {

TV_COMPONENT(LocationButtonNew, Component) {
  t.Field("_locationIndex", &LocationButtonNew::_locationIndex);
  t.Field("_zoneIndex", &LocationButtonNew::_zoneIndex);
  t.Field("_squareImage", &LocationButtonNew::_squareImage);
  t.Field("_lockImage", &LocationButtonNew::_lockImage);
  t.Field("_stars", &LocationButtonNew::_stars);
  t.Method("Init", &LocationButtonNew::Init);
  t.Method("SetLocationLocked", &LocationButtonNew::SetLocationLocked);
  t.Method("OnPress", &LocationButtonNew::OnPress);
}

void LocationButtonNew::Start() {
  _mapScreenController = MapScreenController::Instance;
  Init();
}

void LocationButtonNew::Init() {
  // A location the registry doesn't accept counts as locked, and the return keeps its indices from
  // the lookup below.
  if (!LocationMissionRegistry::RequireLocation(name(), _zoneIndex, _locationIndex)) {
    _isLocked = true;
    gameObject()->SetActive(false);
    return;
  }
  _isLocked = LocationMissionRegistry::GetIsLocationLocked(_zoneIndex, _locationIndex);
  SetLocationLocked(_isLocked);
}

void LocationButtonNew::SetLocationLocked(bool isLocked) {
  // Both parts go off whichever way the lock stands; either handle may be empty.
  if (GameObject* lock = _lockImage.get()) lock->SetActive(false);
  if (GameObject* stars = _stars.get()) stars->SetActive(false);
  if (isLocked) {
    gameObject()->SetActive(false);
    return;
  }
  // Being open is enough here: the star row shows whether or not the location is completed.
  if (GameObject* stars = _stars.get()) stars->SetActive(true);
}

void LocationButtonNew::OnPress() {
  if (LocationMissionRegistry::IsZoneLocked(_zoneIndex)) return;
  if (MapScreenController* map = _mapScreenController.get()) map->OnPressLocationButton(_zoneIndex, _locationIndex);
}

}  // namespace tv
