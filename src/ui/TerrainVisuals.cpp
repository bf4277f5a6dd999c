/*
 * Prepares the battle ground in one pass at scene start: a random turn, fog off, a cleared
 * overlay, the ground look, then the obstacle field. The look is set first because it writes the
 * background type by which the field is matched or created. A kept field of the same type is
 * reused, and its Init decides whether the level calls for a rebuild.
 */
#include "ui/TerrainVisuals.h"

#include "model/GameFactory.h"
#include "model/GameModel.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "ui/ObstacleGeneratorRoot.h"

namespace tv {

TV_COMPONENT(TerrainVisuals, Component) {
  t.Field("_material", &TerrainVisuals::_material);
  t.Field("_groundMaterials", &TerrainVisuals::_groundMaterials);
  t.Field("_fogColors", &TerrainVisuals::_fogColors);
  t.Field("_terrainRenderers", &TerrainVisuals::_terrainRenderers);
  t.Field("_additionalTerrains", &TerrainVisuals::_additionalTerrains);
  t.Method("NewValues", &TerrainVisuals::NewValues);
}

namespace {
constexpr int kForestLook = 2;  // the one entry of the look lists a battle takes
const char* LookName(BackgroundTypes t) {
  switch (t) {
    case BackgroundTypes::Forest: return "Forest";
    case BackgroundTypes::Ice: return "Ice";
    case BackgroundTypes::IceSpikes: return "IceSpikes";
    case BackgroundTypes::Desert: return "Desert";
    case BackgroundTypes::Grass: return "Grass";
    case BackgroundTypes::Alien: return "Alien";
    case BackgroundTypes::Rocky: return "Rocky";
  }
  // Reached only by a value outside the named types; it falls back to the forest field.
  return "Forest";
}
}  // namespace

void TerrainVisuals::NewValues() { _rotation = static_cast<float>(Random::Range(0, 360)); }

void TerrainVisuals::Start() {
  NewValues();
  RenderSettings::fog = false;
  if (_material) {
    _material->SetColor("_Color", glm::vec4(0.f));
    _material->SetColor("_TintColor", glm::vec4(0.f));
  }
  const int level = GameModel::Level();
  // Levels up to 4 keep the terrain as placed in the scene, although an angle has been drawn.
  if (level > 4) {
    // About the own z axis, which points up on the battle's terrain pieces.
    transform()->Rotate(glm::vec3(0, 0, 1), _rotation);
    // The extra pieces get the same angle about their own z axes.
    for (const Handle<GameObject>& extra : _additionalTerrains)
      if (GameObject* t = extra.get()) t->transform()->Rotate(glm::vec3(0, 0, 1), _rotation);
  }
  Debug::Log("GameModel.Level = " + std::to_string(level));
  // Must run before the comparison below: it sets the background type to Forest, so a kept field
  // of another type is replaced and the path becomes "Game/ObstaclesGeneratorForest".
  SetForestLook();

  GameObject* kept = ObstacleGeneratorRoot::FindKept();
  ObstacleGeneratorRoot* root = kept ? kept->GetComponent<ObstacleGeneratorRoot>() : nullptr;
  if (kept && !kept->activeSelf()) kept->SetActive(true);  // hidden while a scene without a battlefield was shown
  if (!root || root->BackgroundType != GameModel::BackgroundType) {
    // Also covers a kept object that lacks the root component, which could not be initialised.
    if (kept) Object::Destroy(kept);
    const std::string path = std::string("Game/ObstaclesGenerator") + LookName(GameModel::BackgroundType);
    kept = GameFactory::CreateGameObject(path, glm::vec3(0.f), glm::quat(1, 0, 0, 0));
    root = kept ? kept->GetComponent<ObstacleGeneratorRoot>() : nullptr;
    if (!root) {
      Debug::LogWarning("TerrainVisuals '" + name() + "': '" + path + "' makes no obstacle field");
      // An object made without a root component is removed again, so the scene goes on without a
      // field rather than with an unusable one.
      if (kept) Object::Destroy(kept);
      return;
    }
    kept->SetName("ObstaclesGenerator");
    // Recorded on the field so that the next scene start finds a match and keeps it instead of
    // building another.
    root->BackgroundType = GameModel::BackgroundType;
    root->Init();
  }
  root->Init();  // a new field is asked twice; the level test makes the second call do nothing
}

void TerrainVisuals::SetForestLook() {
  GameModel::BackgroundType = BackgroundTypes::Forest;
  // Entry 2 needs a list of at least three. A shorter list or an empty entry gives null, and the
  // renderers then keep their present material.
  const MaterialPtr ground = kForestLook < static_cast<int>(_groundMaterials.size()) ? _groundMaterials[kForestLook] : nullptr;
  if (ground) {
    for (const Handle<Renderer>& r : _terrainRenderers)
      if (Renderer* renderer = r.get()) renderer->SetMaterial(ground);
  } else {
    Debug::LogWarning("TerrainVisuals '" + name() + "': no ground material for the forest look");
  }
  // Checked apart from the materials, so either list may be short without holding back the other;
  // the old fog colour then stays.
  if (kForestLook < static_cast<int>(_fogColors.size())) RenderSettings::fogColor = _fogColors[kForestLook];
  else Debug::LogWarning("TerrainVisuals '" + name() + "': no fog colour for the forest look");
}

}  // namespace tv
