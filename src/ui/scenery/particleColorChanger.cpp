/*
 * The reflection functions describe the nested list entries field by field, and Update pushes each
 * entry's two colours into the particle systems it lists.
 */
#include "ui/scenery/particleColorChanger.h"

#include "platform/core/Reflection.h"

namespace tv {

void particleColorChanger::Gradient::ReflectFields(StructFields<Gradient>& f) {
  f.Field("startColor", &Gradient::startColor);
  f.Field("endColor", &Gradient::endColor);
}

void particleColorChanger::colorChange::ReflectFields(StructFields<colorChange>& f) {
  f.Field("Name", &colorChange::Name);
  f.Field("colored_ParticleSystem", &colorChange::colored_ParticleSystem);
  f.Field("customer_Gradient", &colorChange::customer_Gradient);
}

TV_COMPONENT(particleColorChanger, Component) { t.Field("colorChangeList", &particleColorChanger::colorChangeList); }

// Writing every frame means a changed gradient shows at the next update. Entries are applied in
// list order, so a system listed twice ends up with the later entry's colours; empty handles are
// skipped.
void particleColorChanger::Update() {
  for (const colorChange& entry : colorChangeList)
    for (const Handle<ParticleSystem>& h : entry.colored_ParticleSystem)
      if (ParticleSystem* ps = h.get()) {
        ps->colorOverLifetime.enabled = true;
        ps->colorOverLifetime.startColor = entry.customer_Gradient.startColor;
        ps->colorOverLifetime.endColor = entry.customer_Gradient.endColor;
      }
}

}  // namespace tv
