#pragma once
// Troop: one entry of the placement manager's troop list, the player's unit kinds. Its index is the unit index the
// unit buttons and the castle buttons use.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/FieldCodec.h"

namespace tv {

struct Troop {
  /// The unit that is created.
  Prefab deployableTroops;
  /// Price in stored gold units (the unit buttons show 2.5 times it, the castle buttons as stored).
  int troopCosts = 0;
  /// Picture of the castle battle's button for this kind (asset path).
  std::string buttonImage;
  /// Run time: the castle battle's button made for this kind.
  Handle<GameObject> button;
  /// Training time in the castle battle, s.
  float buildTime = 1.f;

  static void ReflectFields(StructFields<Troop>& f);
};

}  // namespace tv
