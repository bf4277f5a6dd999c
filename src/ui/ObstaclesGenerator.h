#pragma once
// One row of random obstacles along +x from the generator, with an optional short row behind it. The row is
// rebuilt once per change of the stored level, a moment after the battle scene starts, so a replayed level keeps
// its field as it was left and a new level gets a new one.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"

namespace tv {

class ObstaclesGenerator : public Component {
 public:
  /// Obstacles in the forward row (0: only the back row).
  int Count = 60;
  /// Depth spread along +z, world units.
  int ZDistMax = 60;
  std::vector<Prefab> _obstaclesPrefabs;
  /// Sink each obstacle by 2 to 4.
  bool _translateRandomY = false;
  /// Lift each obstacle by up to 0.1 (0.01 in the back row).
  bool _translateSmallY = false;
  /// Turn about half of the obstacles by 90 degrees.
  bool _random90Degree = false;
  /// Turn every obstacle by 90 degrees (after the random turn: some end at 180).
  bool _force90Degree = false;
  float _spacing = 4.f;
  float _spacingFactor = 10.f;
  /// Seconds on the game clock between a level change and the rebuild.
  float _delayTime = 0.01f;
  /// Also place ten obstacles behind the generator.
  bool _backSpawn = true;
  /// The level the current obstacles were built for (-1: none yet).
  int _currentLevel = -1;

  /// Schedules a rebuild when the stored level differs from `_currentLevel`; otherwise nothing.
  void Init();
  /// Replaces every child with a freshly drawn row (the delayed call of Init).
  void CreateNewObstacles();

  /// A hash of the obstacles as last built (template, position, turn of each); 0 before the first build.
  std::uint64_t fieldHash() const { return fieldHash_; }

  void Awake() override;
  void Start() override;

 private:
  void Place(int i, bool backRow);
  std::uint64_t fieldHash_ = 0;
};

}  // namespace tv
