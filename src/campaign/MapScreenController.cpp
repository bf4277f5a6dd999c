#include "campaign/MapScreenController.h"

#include <algorithm>

#include "campaign/LocationMissionRegistry.h"
#include "campaign/LocationObjectivesUIOnMap.h"
#include "campaign/LocationObjectivesUIOnMapNew.h"
#include "campaign/MapZoneUI.h"
#include "model/GameFactory.h"
#include "model/GameModel.h"
#include "services/AnalyticsIntegration.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"
#include "platform/core/RunReport.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/QualitySettings.h"
#include "platform/text/Localization.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/NotificationWindow.h"
#include "services/PrivacyPolicy.h"

namespace tv {

TV_COMPONENT(MapScreenController, Component) {
  t.Field("_locationObjectivesUIOnMap", &MapScreenController::_locationObjectivesUIOnMap);
  t.Field("_locationObjectivesUIOnMapNew", &MapScreenController::_locationObjectivesUIOnMapNew);
  t.Field("_textCollectedStars", &MapScreenController::_textCollectedStars);
  t.Field("_textZoneName", &MapScreenController::_textZoneName);
  t.Field("_fadeToBlack", &MapScreenController::_fadeToBlack);
  t.Field("_mapCamera", &MapScreenController::_mapCamera);
  t.Field("_textZoneLocked", &MapScreenController::_textZoneLocked);
  t.Field("_zoneLockedUI", &MapScreenController::_zoneLockedUI);
  t.Field("_notificationWindow", &MapScreenController::_notificationWindow);
  t.Field("_selectZoneAudio", &MapScreenController::_selectZoneAudio);
  t.Field("_zoneUnlockedAudio", &MapScreenController::_zoneUnlockedAudio);
  t.Field("SelectCircle", &MapScreenController::SelectCircle);
  t.Method("OnButtonNextZone", &MapScreenController::OnButtonNextZone);
  t.Method("OnButtonPreviousZone", &MapScreenController::OnButtonPreviousZone);
  t.Method("OnButtonStartMission", &MapScreenController::OnButtonStartMission);
  t.Method("CloseObjectivesUI", &MapScreenController::CloseObjectivesUI);
  t.Method("LoadOutro", &MapScreenController::LoadOutro);
  t.Method("UpdateZone", &MapScreenController::UpdateZone);
  t.Method("StopFade", &MapScreenController::StopFade);
  t.Method("LoadGameScene", &MapScreenController::LoadGameScene);
}

namespace {
constexpr int kLastZone = LocationMissionRegistry::ZoneCount - 1;

void Show(const Handle<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->SetActive(on);
}
void Write(const Handle<Text>& label, std::string text) {
  if (Text* t = label.get()) t->text = std::move(text);
}
}  // namespace

std::string MapScreenController::ZoneTemplatePath(int zone) { return "MenuMap/ZonesNewUI/MapZone" + std::to_string(zone); }

void MapScreenController::Start() {
  // The map's texts are English: another language reloads the map once, in English; this pass still runs.
  const std::string language = Localization::language();
  Localization::SetLanguage("EN");
  if (language != "EN") SceneManager::LoadScene(SceneManager::GetActiveScene().name);
  // The battle scene is gone by now: drop what only it used. There is no garbage collector to run after it.
  Resources::UnloadUnusedAssets();
  AnalyticsIntegration::Init();
  Instance = this;
  AudioListener::volume = Application::isEditor() ? 0.25f : 0.5f;
  if (GameModel::FirstLaunch()) {
    AnalyticsIntegration::LogEvent("First Launch!");
    GameModel::SetFirstLaunch(false);
  }
  AnalyticsIntegration::LogEvent("Loaded Map Screen");
  Application::targetFrameRate = 60;
  QualitySettings::SetQualityLevel(0);
  Time::SetTimeScale(1.f);
  LocationMissionRegistry::Init();
  // A formation battle raises "LEVEL" past the last zone (or damaged prefs put it below 0): open on the nearest
  // zone, leaving the stored value alone.
  SetZone(std::clamp(GameModel::Level(), 0, kLastZone));
  ShowZoneUnlockedNotice();
  if (Animator* fade = _fadeToBlack.get()) fade->gameObject()->SetActive(false);
}

// Only the zone after the one shown is considered, and each zone is announced once.
void MapScreenController::ShowZoneUnlockedNotice() {
  const int next = _activeZoneIndex + 1;
  if (_activeZoneIndex >= static_cast<int>(LocationMissionRegistry::ZoneNames.size()) - 1) return;
  if (LocationMissionRegistry::IsZoneLocked(next) || LocationMissionRegistry::IsZoneUnlockedNotificationShowed(next))
    return;
  const std::string text = Localization::Get("UNLOCKED_A") + " " + LocationMissionRegistry::ZoneNames[next] + " !";
  if (NotificationWindow* window = _notificationWindow ? _notificationWindow.get() : NotificationWindow::Instance.get())
    window->ShowNotification(text);
  else
    Debug::LogWarning("MapScreenController: no notice window for '" + text + "'");
  LocationMissionRegistry::SetZoneUnlockedNotificationShowed(next);
  GameModel::SetLevel(next);
  SetZone(next);
  if (AudioSource* audio = _zoneUnlockedAudio.get()) audio->Play();
}

void MapScreenController::Update() {
  if (Input::GetKeyDown(KeyCode::Escape)) Application::Quit();
}

void MapScreenController::SetZone(int zone) {
  zone = std::clamp(zone, 0, kLastZone);  // four zone templates, names and lists: never a fifth
  if (GameObject* old = _activeZoneGameObject.get()) Destroy(old);
  _activeZoneGameObject.reset();
  const bool locked = LocationMissionRegistry::IsZoneLocked(zone);
  _activeZoneIndex = zone;
  MoveSelectCircle(nullptr);
  GameObject* zoneObject = GameFactory::CreateGameObject(ZoneTemplatePath(zone), glm::vec3(0.f));
  _activeZoneGameObject = zoneObject;
  if (MapZoneUI* ui = zoneObject ? zoneObject->GetComponent<MapZoneUI>() : nullptr)
    ui->Init(_mapCamera ? _mapCamera->gameObject() : nullptr, locked);
  else if (zoneObject)
    Debug::LogError(ZoneTemplatePath(zone) + ": the zone template has no MapZoneUI at its root");
  const int stars = LocationMissionRegistry::GetStarsCount(zone);
  Debug::Log("starsCollected = " + std::to_string(stars));
  Write(_textCollectedStars, std::to_string(stars) + "/" + std::to_string(LocationMissionRegistry::GetStarsMax(zone)));
  Write(_textZoneName, LocationMissionRegistry::ZoneNames[zone]);
  CloseObjectivesUI();
  Show(_zoneLockedUI, false);
  if (locked) {
    Show(_zoneLockedUI, true);
    Write(_textZoneLocked, ZoneLockedText(zone));
  }
}

std::string MapScreenController::ZoneLockedText(int zone) {
  if (zone < 1 || zone > kLastZone) return {};  // zone 0 is never locked
  const std::string& before = LocationMissionRegistry::ZoneNames[zone - 1];
  if (LocationMissionRegistry::IsZoneLocked(zone - 1))
    return Localization::Get("GET_MORE_STARS_IN") + " " + before + " " + Localization::Get("FIRST");
  // The threshold itself, not the stars still missing.
  const int needed = LocationMissionRegistry::GetNeededStarsToUnlockZone(zone);
  return Localization::Get("GET") + " " + std::to_string(needed) + " " +
         Localization::Get(needed == 1 ? "MORE_STAR_IN" : "MORE_STARS_IN") + " " + before + " " +
         Localization::Get("FIRST");
}

// UI objects are placed by their rect, not their transform: the marker also takes the button's place on screen
// (or the parked point, in canvas units, which lies off the screen).
void MapScreenController::MoveSelectCircle(const GameObject* button) {
  GameObject* circle = SelectCircle.get();
  if (!circle) return;
  circle->transform()->SetPosition(button ? button->transform()->position() : kParkedCircle);
  RectTransform* marker = circle->GetComponent<RectTransform>();
  if (!marker) return;
  marker->anchorMin = marker->anchorMax = glm::vec2(0.f);
  marker->anchoredPosition = glm::vec2(kParkedCircle);
  const RectTransform* target = button ? button->GetComponent<RectTransform>() : nullptr;
  const Rect markerLocal = marker->rect();
  if (!target || !(markerLocal.width > 0.f)) return;
  // Canvas units per screen pixel from the marker's own size; its anchors sit at its parent's lower-left corner.
  const float scale = marker->GetScreenRect().width / markerLocal.width;
  const Transform* parentNode = circle->transform()->parent();
  const RectTransform* parent = parentNode ? parentNode->gameObject()->GetComponent<RectTransform>() : nullptr;
  const glm::vec2 origin = parent ? parent->GetScreenRect().min() : glm::vec2(0.f);
  if (scale > 0.f) marker->anchoredPosition = (target->GetScreenRect().center() - origin) / scale;
}

void MapScreenController::UpdateZone() { SetZone(_activeZoneIndex); }

void MapScreenController::OnButtonNextZone() { StepZone(_activeZoneIndex >= kLastZone ? 0 : _activeZoneIndex + 1); }

void MapScreenController::OnButtonPreviousZone() { StepZone(_activeZoneIndex <= 0 ? kLastZone : _activeZoneIndex - 1); }

// The index changes at once; the zone object follows under the fade. Locked zones can be viewed too.
void MapScreenController::StepZone(int zone) {
  _activeZoneIndex = zone;
  SetFade(true, "FadeInBlack");
  Invoke("UpdateZone", 0.1f);
  Invoke("StopFade", 0.4f);
  PlaySelect();
}

void MapScreenController::StopFade() { SetFade(false, nullptr); }

void MapScreenController::SetFade(bool on, const char* state) const {
  Animator* fade = _fadeToBlack.get();
  if (!fade) return;
  fade->gameObject()->SetActive(on);
  if (on && state) fade->Play(state, -1, 0.f);  // from its start, also when it played last time
}

void MapScreenController::Select(int zone, int index) {
  _activeLocation = LocationMissionRegistry::GetLocationInfo(zone, index);
  _locationIndex = index;
  _activeLocationZone = zone;
}

void MapScreenController::OnPressLocationButtonNewUI(int zone, int index, const std::string& missionImage) {
  const bool locked = LocationMissionRegistry::GetIsLocationLocked(zone, index);
  Select(zone, index);
  if (locked) {
    if (auto* panel = _locationObjectivesUIOnMap.get()) panel->SetNeedMoreStars(_activeLocation.get(), zone);
  } else {
    if (auto* panel = _locationObjectivesUIOnMapNew.get()) panel->SetObjectives(_activeLocation.get(), index, missionImage);
    if (PrivacyPolicy* policy = PrivacyPolicy::Instance.get()) policy->ClosePolicyBannerGUI();
  }
  PlaySelect();
}

void MapScreenController::OnPressLocationButton(int zone, int index) {
  const bool locked = LocationMissionRegistry::GetIsLocationLocked(zone, index);
  Select(zone, index);
  if (auto* panel = _locationObjectivesUIOnMap.get()) {
    if (locked)
      panel->SetNeedMoreStars(_activeLocation.get(), zone);
    else
      panel->SetObjectives(_activeLocation.get());
  }
  if (!locked)
    if (PrivacyPolicy* policy = PrivacyPolicy::Instance.get()) policy->ClosePolicyBannerGUI();
  PlaySelect();
}

void MapScreenController::OnButtonStartMission() {
  GameModel::LocationInfo = _activeLocation;
  // The selected location's own zone: the player may have stepped to another zone since the tap, and the battle
  // reads "LEVEL" as the zone its location belongs to (the tutorial at 0_0, the outro after 3_5 and 3_6).
  GameModel::SetLevel(_activeLocation ? _activeLocationZone : _activeZoneIndex);
  GameModel::CurrentLocationIndex = _locationIndex;
  Debug::Log("MapScreenController OnButtonStartMission");
  SetFade(true, "FadeBlack");
  PlaySelect();
  Invoke("LoadGameScene", 1.f);
}

void MapScreenController::LoadGameScene() { SceneManager::LoadScene("Game"); }

void MapScreenController::LoadOutro() { SceneManager::LoadScene("Outro0"); }

void MapScreenController::CloseObjectivesUI() {
  if (auto* panel = _locationObjectivesUIOnMap.get()) panel->CloseObjectives();
}

void MapScreenController::PlaySelect() const {
  if (AudioSource* audio = _selectZoneAudio.get()) audio->Play();
}

}  // namespace tv

namespace tv {
// The run line: the zone on screen ("-" outside the map) and the locations won in every zone.
TV_RUN_REPORT(80, "zone", [] {
  const MapScreenController* map = MapScreenController::Instance.get();
  return map ? std::to_string(map->_activeZoneIndex) : std::string("-");
});
TV_RUN_REPORT(90, "stars", [] { return std::to_string(LocationMissionRegistry::GetTotalStars()); });
}  // namespace tv
