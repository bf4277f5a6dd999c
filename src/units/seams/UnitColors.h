#pragma once
// Stand-in for the team colours until the colour table is built: a unit body (a ragdoll) marked as the enemy's
// wears its enemy material; the player's side keeps the template's look.
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace tv {

class Renderer;

class UnitColors : public Component {
 public:
  bool IsEnemy = false;
  std::vector<Handle<Renderer>> _renderers;
  MaterialPtr _enemyMaterial;
  /// Refresh runs 0.01 s after start, once the maker has set the side.
  void Start() override;
  void Refresh();
};

}  // namespace tv
