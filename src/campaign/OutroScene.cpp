/*
 * Hides the fade cover at start and schedules two independent delayed calls, one to show it and
 * one to change scene.
 */
#include "campaign/OutroScene.h"

#include "platform/core/Reflection.h"
#include "platform/core/SceneManager.h"

namespace tv {

TV_COMPONENT(OutroScene, Component) {
  t.Field("_fade", &OutroScene::_fade);
  t.Field("_startFadeTime", &OutroScene::_startFadeTime);
  t.Field("_startNextSceneTime", &OutroScene::_startNextSceneTime);
  t.Field("_nextSceneName", &OutroScene::_nextSceneName);
  // Invoke looks these up by name, so the strings used in Start must match.
  t.Method("StartFade", &OutroScene::StartFade);
  t.Method("LoadNextScene", &OutroScene::LoadNextScene);
}

void OutroScene::Start() {
  if (GameObject* fade = _fade.get()) fade->SetActive(false);
  Invoke("StartFade", _startFadeTime);
  // Counted from Start too: by default the cover shows for 7 - 2.5 = 4.5 seconds.
  Invoke("LoadNextScene", _startNextSceneTime);
}

void OutroScene::StartFade() {
  if (GameObject* fade = _fade.get()) fade->SetActive(true);
}

void OutroScene::LoadNextScene() { SceneManager::LoadScene(_nextSceneName); }

}  // namespace tv
