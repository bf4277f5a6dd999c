/*
 * Names the stored fields of a troop entry; `button` is left out, being made at run time.
 */
#include "model/Troop.h"

namespace tv {

void Troop::ReflectFields(StructFields<Troop>& f) {
  f.Field("deployableTroops", &Troop::deployableTroops);
  f.Field("troopCosts", &Troop::troopCosts);
  f.Field("buttonImage", &Troop::buttonImage);
  f.Field("buildTime", &Troop::buildTime);
}

}  // namespace tv
