#pragma once
// CrouchCover: an obstacle (wall, sandbags, rock) that infantry crouches behind. It lists itself in
// GameModel::CrouchCoverList 0.1 s after it starts and keeps two sets of cover points, left (x not above the
// cover's) and right of it. Each request gets its own free point, the one farthest from the asker's opponent, held
// until the asker gives it back (camp over, defence, death); with none free it hands out a point beside itself.
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace tv {

class CrouchCover : public Component {
 public:
  /// Points sorted into the two sides at start (with `_assignLRPointsAtStart`).
  std::vector<Handle<Transform>> CoverPointsToAssign;
  std::vector<Handle<Transform>> CoverPointsL;
  std::vector<Handle<Transform>> CoverPointsR;
  /// One mark per point of each side: the point is held by an asker.
  std::vector<bool> CoverPointsTakenL;
  std::vector<bool> CoverPointsTakenR;
  bool _assignLRPointsAtStart = false;

  void Start() override;
  /// Sorts the points (when asked to), makes the marks and joins the cover list.
  void LateStart();
  /// Some point of a side that has points is free.
  bool CoverPointsAvailable() const;
  /// A point to crouch at for `supplicant`: a free point, as far as possible from `opponent` (ties: the left side,
  /// then list order), marked as this asker's; with none free, 2 to 3 beside the cover towards the asker and 2 to 4
  /// further along z.
  glm::vec3 GetCoverPoint(Transform* supplicant, Transform* opponent);
  /// Frees the point held by `supplicant`, if any.
  void ReleaseCoverPoint(Transform* supplicant);

 private:
  struct Side {
    std::vector<Handle<Transform>>* points;
    std::vector<bool>* taken;
    std::vector<Handle<Transform>>* holders;
  };
  std::vector<Handle<Transform>> _holdersL;
  std::vector<Handle<Transform>> _holdersR;
};

}  // namespace tv
