/*
 * Keeps a list of trails for a moving object, where NewTrail ends the current one before adding
 * another. Update drives them all and drops the dead ones. When the emitter goes, OnDestroy hands
 * the survivors to TrailFade components, which go on updating them.
 */
#include "ui/Trails/TrailEmitter.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace tv::Trails {

TV_COMPONENT_NAMED(TrailEmitter, TrailEmitter, "Trails.TrailEmitter", Component) {
  t.Field("width", &TrailEmitter::width);
  t.Field("decayTime", &TrailEmitter::decayTime);
  t.Field("material", &TrailEmitter::material);
  t.Field("roughness", &TrailEmitter::roughness);
  t.Field("softSourceEnd", &TrailEmitter::softSourceEnd);
  t.Method("NewTrail", &TrailEmitter::NewTrail);
  t.Method("EndTrail", &TrailEmitter::EndTrail);
}

TV_COMPONENT_NAMED(TrailFade, TrailFade, "Trails.TrailFade", Component) {}

void TrailEmitter::NewTrail() {
  EndTrail();
  trails.push_back(std::make_unique<Trail>(gameObject(), material, decayTime, roughness, softSourceEnd, width));
}

void TrailEmitter::EndTrail() {
  if (Active()) trails.back()->Finish();
}

void TrailEmitter::Update() {
  for (auto it = trails.begin(); it != trails.end();) {
    // Taken before a possible erase, which invalidates the iterator to the erased node; in a list
    // the others stay valid.
    auto next = std::next(it);
    (*it)->Update();
    if ((*it)->Dead()) trails.erase(it);
    it = next;
  }
}

void TrailEmitter::OnDestroy() {
  // The ribbons are not children of this object: each fades on, carried by its own mesh object.
  for (std::unique_ptr<Trail>& t : trails) {
    t->Finish();
    GameObject* go = t->trail.get();
    // A trail whose mesh object is gone has no carrier, so it stays in the list and is freed by
    // the clear below.
    if (!go) continue;
    go->AddComponent<TrailFade>()->trail = std::move(t);
  }
  trails.clear();
}

void TrailFade::Update() {
  if (trail) trail->Update();
}

}  // namespace tv::Trails
