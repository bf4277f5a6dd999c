/*
 * Puts one colour index to use on a unit's parts and blades. Refresh does the work and is reached
 * in two ways: once shortly after Start, and on each colour pick while the component is enabled,
 * since OnEnable and OnDisable add and remove the subscription.
 */
#include "model/UnitColors.h"

#include <string>

#include "model/GameModel.h"
#include "model/MaterialsSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/ColorSelectController.h"

namespace tv {

TV_COMPONENT(UnitColors, Component) {
  t.Field("IsEnemy", &UnitColors::IsEnemy);
  t.Field("_renderers", &UnitColors::_renderers);
  t.Field("_lazerSwordSpriteRenderers", &UnitColors::_lazerSwordSpriteRenderers);
  t.Method("Refresh", &UnitColors::Refresh);
}

void UnitColors::Start() { Invoke("Refresh", 0.01f); }  // by then the maker has set the side

void UnitColors::OnEnable() {
  subscription_ = ColorSelectController::OnColorSelected.Add(this, [this] { Refresh(); });
}

void UnitColors::OnDisable() { ColorSelectController::OnColorSelected.Remove(subscription_); }

int UnitColors::ColorIndex() const {
  const int c = IsEnemy ? GameModel::EnemyUnitColor : GameModel::PlayerColor();
  const MaterialsSettings* table = MaterialsSettings::Instance.get();
  // Without a table the index goes back unchecked; Refresh has returned before asking in that
  // case.
  if (!table || (c >= 0 && c < static_cast<int>(table->Materials.size()))) return c;
  static int warned = -1;  // one line per damaged value, not one per unit
  if (warned != c) {
    warned = c;
    Debug::LogWarning("UnitColors: colour " + std::to_string(c) + " is not in the colour table; wearing colour 0");
  }
  return 0;
}

void UnitColors::Refresh() {
  const MaterialsSettings* table = MaterialsSettings::Instance.get();
  // The empty table must be refused here: ColorIndex would answer 0, and there would be no entry 0
  // to read.
  if (!table || table->Materials.empty()) return;
  const auto c = static_cast<size_t>(ColorIndex());
  for (const Handle<Renderer>& r : _renderers)
    if (Renderer* renderer = r.get()) renderer->SetMaterial(table->Materials[c]);
  // The blade table may be the shorter one: with 8 materials and 6 pictures, colour 7 changes the
  // parts and leaves the blades alone.
  if (c >= table->LightSaberSprites.size()) return;
  for (const Handle<SpriteRenderer>& s : _lazerSwordSpriteRenderers)
    if (SpriteRenderer* blade = s.get()) blade->sprite = table->LightSaberSprites[c];
}

}  // namespace tv
