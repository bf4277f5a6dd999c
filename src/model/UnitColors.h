#pragma once
// UnitColors: dresses a unit in its side's team colour. The parts listed in `_renderers` take the colour's material
// from the scene's colour table (shared, not copied) and the blades in `_lazerSwordSpriteRenderers` its blade
// picture. Enemy units wear the enemy colour, every other unit the player's stored colour; a colour picked while
// units are on show recolours every enabled unit at once. Which side a unit is on stays visible apart from the
// colour: the enemy's own mark (a unit template's enemy material) goes on a second material slot.
#include <vector>

#include "platform/core/Component.h"

namespace tv {

class Renderer;
class SpriteRenderer;

class UnitColors : public Component {
 public:
  /// The unit belongs to the enemy: false in the templates, set by the unit's maker before its first frame.
  bool IsEnemy = false;
  /// The parts that take the colour's material.
  std::vector<Handle<Renderer>> _renderers;
  /// The blades that take the colour's picture.
  std::vector<Handle<SpriteRenderer>> _lazerSwordSpriteRenderers;

  /// The colour index this unit wears now: the enemy colour or the player's stored one, 0 when that has no entry
  /// in the table (with a warning).
  int ColorIndex() const;
  /// Applies the colour; does nothing without a colour table in the scene.
  void Refresh();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  uint64_t subscription_ = 0;
};

}  // namespace tv
