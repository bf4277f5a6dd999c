/*
 * Passes the bound `scene` field, "Game" unless scene data overrides it, to the scene loader.
 */
#include "model/ContinueToScene.h"

#include "platform/core/Reflection.h"
#include "platform/core/SceneManager.h"

namespace tv {

void ContinueToScene::Start() { SceneManager::LoadScene(scene); }

TV_COMPONENT(ContinueToScene, Component) { t.Field("scene", &ContinueToScene::scene); }

}  // namespace tv
