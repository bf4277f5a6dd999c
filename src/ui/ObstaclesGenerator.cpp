/*
 * Builds a row of randomly chosen, randomly placed obstacles once per level and keeps it across
 * scene loads. Init compares levels and schedules the build, which clears the old children and
 * then places the front row and, if asked for, ten more obstacles behind the start. Placing also
 * feeds a running hash, so two builds can be compared by one number.
 */
#include "ui/ObstaclesGenerator.h"

#include <cstring>

#include "model/GameModel.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"

namespace tv {

TV_COMPONENT(ObstaclesGenerator, Component) {
  t.Field("Count", &ObstaclesGenerator::Count);
  t.Field("ZDistMax", &ObstaclesGenerator::ZDistMax);
  t.Field("_obstaclesPrefabs", &ObstaclesGenerator::_obstaclesPrefabs);
  t.Field("_translateRandomY", &ObstaclesGenerator::_translateRandomY);
  t.Field("_translateSmallY", &ObstaclesGenerator::_translateSmallY);
  t.Field("_random90Degree", &ObstaclesGenerator::_random90Degree);
  t.Field("_force90Degree", &ObstaclesGenerator::_force90Degree);
  t.Field("_spacing", &ObstaclesGenerator::_spacing);
  t.Field("_spacingFactor", &ObstaclesGenerator::_spacingFactor);
  t.Field("_delayTime", &ObstaclesGenerator::_delayTime);
  t.Field("_backSpawn", &ObstaclesGenerator::_backSpawn);
  t.Field("_currentLevel", &ObstaclesGenerator::_currentLevel);
  t.Method("Init", &ObstaclesGenerator::Init);
  t.Method("CreateNewObstacles", &ObstaclesGenerator::CreateNewObstacles);
}

namespace {

std::uint64_t Mix(std::uint64_t h, const void* data, std::size_t n) {  // FNV-1a
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

}  // namespace

void ObstaclesGenerator::Awake() {
  // The field outlives the battle scene: the next one finds it by name and keeps it while the level stands.
  transform()->root()->gameObject()->DontDestroyOnLoad();
}

void ObstaclesGenerator::Start() { Init(); }

// The level is stored at once, although the build waits for the delay, so a second call in between
// (Start and the root's Init both come here) does not schedule another build.
void ObstaclesGenerator::Init() {
  const int level = GameModel::Level();
  if (level == _currentLevel) return;
  Invoke("CreateNewObstacles", _delayTime);
  _currentLevel = level;
}

void ObstaclesGenerator::CreateNewObstacles() {
  // Loops over a copy of the child list, so changes to the live list while children are destroyed
  // cannot upset the loop.
  for (Transform* child : std::vector<Transform*>(transform()->children())) Object::Destroy(child->gameObject());
  // Restarts the hash so it covers this build alone; a row without templates keeps this start
  // value.
  fieldHash_ = 14695981039346656037ull;
  if (_obstaclesPrefabs.empty()) {
    Debug::LogWarning("ObstaclesGenerator '" + name() + "': no obstacle templates; the row stays empty");
    return;
  }
  for (int i = 0; i < Count; ++i) Place(i, false);
  if (_backSpawn)
    for (int i = 0; i < 10; ++i) Place(i, true);
}

// The order and number of random draws shape the field: adding or moving one shifts the draws
// after it, and so the layout and its hash.
void ObstaclesGenerator::Place(int i, bool backRow) {
  const glm::vec3 p = transform()->position();
  const int k = Random::Range(0, static_cast<int>(_obstaclesPrefabs.size()));
  const float r1 = Random::value();
  const float r2 = Random::value();
  float y = p.y;
  if (_translateRandomY) y -= 2.f * Random::value() + 2.f;
  if (_translateSmallY) y += (backRow ? 0.01f : 0.1f) * Random::value();
  const float fi = static_cast<float>(i);
  // The random part grows with the index. With i = 3, r1 = 0.5, spacing 10 and factor 4, the front
  // row gives p.x + 30 + 6; the back row gives p.x - (15 + 12 + 5), 32 to the other side.
  const float x = backRow ? p.x - (10.f * r1 * fi + 4.f * fi + 5.f) : p.x + _spacing * fi + r1 * fi * _spacingFactor;
  const glm::vec3 at{x, y, p.z + r2 * static_cast<float>(ZDistMax)};
  GameObject* clone = Instantiate(_obstaclesPrefabs[k], at, glm::quat(1, 0, 0, 0));
  if (!clone) return;
  float turn = 0.f;
  // Both turns can add up: with both flags set the result is 180 degrees when the draw is above
  // 0.5, else 90.
  if (_random90Degree && Random::value() > 0.5f) turn += 90.f;
  if (_force90Degree) turn += 90.f;
  if (turn != 0.f) clone->transform()->Rotate(glm::vec3(0, 1, 0), turn);
  clone->transform()->SetParent(transform(), true);

  const std::string& path = _obstaclesPrefabs[k].path;
  fieldHash_ = Mix(fieldHash_, path.data(), path.size());
  fieldHash_ = Mix(fieldHash_, &at, sizeof at);
  fieldHash_ = Mix(fieldHash_, &turn, sizeof turn);
}

}  // namespace tv
