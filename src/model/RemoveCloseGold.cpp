#include "model/RemoveCloseGold.h"

#include <glm/geometric.hpp>

#include "model/GameModel.h"
#include "model/GoldResource.h"
#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(RemoveCloseGold, Component) { t.Field("_goldDist", &RemoveCloseGold::_goldDist); }

void RemoveCloseGold::ClearGold() {
  const glm::vec3 here = transform()->position();
  // A copy: removing a pile takes it out of the list, and every pile listed now is tested once.
  const std::vector<Handle<GoldResource>> listed = GameModel::GoldResources;
  for (const Handle<GoldResource>& h : listed)
    if (GoldResource* pile = h.get(); pile && glm::distance(pile->transform()->position(), here) < _goldDist)
      pile->DestroyGold();
}

}  // namespace tv
