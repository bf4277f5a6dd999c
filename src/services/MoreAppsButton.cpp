/*
 * Decides at each start whether to offer a promoted app, and keeps the drawn entry in _index so
 * that a later press opens the page at the same position. _sprites and _urls are joined by that
 * index alone.
 */
#include "services/MoreAppsButton.h"

#include "model/GameModel.h"
#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Image.h"
#include "services/AnalyticsIntegration.h"

namespace tv {

TV_COMPONENT(MoreAppsButton, Component) {
  t.Field("_buttonGO", &MoreAppsButton::_buttonGO);
  t.Field("_image", &MoreAppsButton::_image);
  t.Field("_sprites", &MoreAppsButton::_sprites);
  t.Field("_urls", &MoreAppsButton::_urls);
  t.Method("OnPressMoreApps", &MoreAppsButton::OnPressMoreApps);
  t.Method("SetButtonActive", &MoreAppsButton::SetButtonActive);
}

void MoreAppsButton::Start() {
  ++_levelLoadCounter;
  bool shown = false;
  // The tests run left to right, so no random number is drawn while the start count or level
  // already rules the button out. The fourth start is the first to pass, as 4 > 3.
  if (_levelLoadCounter > kHiddenStarts && GameModel::Level() > kMinLevel - 1 && Random::value() > kShowDraw &&
      !_sprites.empty()) {
    _index = Random::Range(0, static_cast<int>(_sprites.size()));
    // An entry without its page or its picture is never offered.
    if (_index < static_cast<int>(_urls.size()) && _image) {
      _image->sprite = _sprites[_index];
      shown = true;
    }
  }
  // This hides the component's own object, while SetButtonActive switches _buttonGO.
  if (!shown) gameObject()->SetActive(false);
  Instance = this;
}

void MoreAppsButton::OnPressMoreApps() {
  if (_index < 0 || _index >= static_cast<int>(_urls.size())) return;
  const std::string& url = _urls[_index];
  Application::OpenURL(url);
  AnalyticsIntegration::LogEvent("OPEN MOREAPPS " + url);
}

void MoreAppsButton::SetButtonActive(bool isActive) {
  if (_buttonGO) _buttonGO->SetActive(isActive);
}

}  // namespace tv
