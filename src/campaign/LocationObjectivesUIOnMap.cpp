/*
 * Switches the map's objective panel between its two parts and plays its animations. Both opening
 * methods go through SetObjectiveParts, a free function because the mission panel in
 * LocationObjectivesUIOnMapNew uses it too.
 */
#include "campaign/LocationObjectivesUIOnMap.h"

#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(LocationObjectivesUIOnMap, Component) {
  t.Field("_UIAnimator", &LocationObjectivesUIOnMap::_UIAnimator);
  t.Field("_objectivesUI", &LocationObjectivesUIOnMap::_objectivesUI);
  t.Field("_needMoreStarsUI", &LocationObjectivesUIOnMap::_needMoreStarsUI);
  t.Method("CloseObjectives", &LocationObjectivesUIOnMap::CloseObjectives);
}

// The parts are switched before the animation starts, so the panel comes in with the right one
// showing. Each handle is tested on its own: an empty one skips just its own step.
void SetObjectiveParts(const Handle<GameObject>& objectives, const Handle<GameObject>& needMoreStars,
                       bool showObjectives, const Handle<Animator>& animator, const char* state) {
  if (GameObject* o = objectives.get()) o->SetActive(showObjectives);
  if (GameObject* n = needMoreStars.get()) n->SetActive(!showObjectives);
  if (Animator* a = animator.get()) a->Play(state, -1, 0.f);
}

void LocationObjectivesUIOnMap::SetObjectives(const LocationInfo*) {
  SetObjectiveParts(_objectivesUI, _needMoreStarsUI, true, _UIAnimator, "ObjectivesUIAppear");
}

void LocationObjectivesUIOnMap::SetNeedMoreStars(const LocationInfo*, int) {
  SetObjectiveParts(_objectivesUI, _needMoreStarsUI, false, _UIAnimator, "ObjectivesUIAppear");
}

// Leaves both parts' active flags as they are; the next opening sets them again.
void LocationObjectivesUIOnMap::CloseObjectives() {
  if (Animator* a = _UIAnimator.get()) a->Play("ObjectivesUIClose", -1, 0.f);
}

}  // namespace tv
