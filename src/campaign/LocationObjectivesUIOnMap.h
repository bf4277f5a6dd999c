#pragma once
// LocationObjectivesUIOnMap: the map's first objective panel: an objective part and a need-more-stars part,
// brought in and out by the panel's animator ("ObjectivesUIAppear", "ObjectivesUIClose").
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace tv {

class Animator;
class LocationInfo;

class LocationObjectivesUIOnMap : public Component {
 public:
  Handle<Animator> _UIAnimator;
  Handle<GameObject> _objectivesUI;
  Handle<GameObject> _needMoreStarsUI;

  /// Objective part on, need-more-stars part off; shows no text of its own.
  void SetObjectives(const LocationInfo* location);
  void SetNeedMoreStars(const LocationInfo* location, int zone);
  void CloseObjectives();
};

/// The shared moves of both objective panels: one part on, the other off, then the animator's state.
void SetObjectiveParts(const Handle<GameObject>& objectives, const Handle<GameObject>& needMoreStars,
                       bool showObjectives, const Handle<Animator>& animator, const char* state);

}  // namespace tv
