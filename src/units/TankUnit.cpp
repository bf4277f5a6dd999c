/*
 * Holds the parts of the armoured units that need no knowledge of the concrete kind, so they stay
 * out of the templates. They cover error reports for incomplete templates, the list of wrecks, and
 * the sounds, colours and effects of a unit. The wreck list and the set of reported lines are
 * shared by all units and last for the whole run.
 */
#include "units/TankUnit.h"

#include <set>
#include <utility>
#include <vector>

#include "model/GameFactory.h"
#include "model/GameSounds.h"
#include "platform/core/Log.h"
#include "platform/core/RunReport.h"
#include "model/UnitColors.h"

namespace tv {

namespace {
std::vector<Handle<GameObject>>& Wrecks() {
  static std::vector<Handle<GameObject>> wrecks;
  return wrecks;
}

void ReportOnce(const std::string& line) {
  static std::set<std::string> reported;
  // The whole text is the key: two tanks of one kind and type lacking the same part log one line,
  // while a second missing part logs another.
  if (reported.insert(line).second) Debug::LogError(line);
}

std::string TemplateOf(UnitTypes unitType) { return "Units/" + UnitTypeName(unitType); }
}  // namespace

void TankUnitShared::ReportMissingPart(const char* kind, UnitTypes unitType, const char* field) {
  ReportOnce(std::string(kind) + ": template '" + TemplateOf(unitType) + "' has no " + field + "; that part is skipped");
}

void TankUnitShared::ReportEmptyList(const char* kind, UnitTypes unitType, const char* field) {
  ReportOnce(std::string(kind) + ": template '" + TemplateOf(unitType) + "' has an empty " + field +
             "; that weapon does not fire");
}

void TankUnitShared::AddWreck(GameObject* wreck) {
  auto& wrecks = Wrecks();
  // Handles whose wreck is gone are dropped at each call, even for a null wreck, so the list does
  // not grow with dead entries.
  std::erase_if(wrecks, [](const Handle<GameObject>& w) { return !w; });
  if (wreck) wrecks.emplace_back(wreck);
}

int TankUnitShared::WrecksLeft() {
  int n = 0;
  // Dead handles may remain until the next AddWreck, so the live ones are counted instead of
  // taking the list's size.
  for (const Handle<GameObject>& w : Wrecks()) n += w ? 1 : 0;
  return n;
}

void TankUnitShared::Splat(const Transform* at) {
  if (GameSounds* sounds = GameSounds::Instance.get()) sounds->PlaySplatSounds(at->position());
}

void TankUnitShared::LeaveWreck(const Transform* at, const Prefab& wreck) {
  const glm::vec3 p = at->position();
  // The wreck is optional; the explosion below is made either way.
  if (wreck) AddWreck(Instantiate(wreck, p, at->rotation()));
  GameFactory::CreateGameObject(ExplosionPath, p);
}

void TankUnitShared::WearSideColours(GameObject* unit, bool isEnemy) {
  if (UnitColors* colors = unit->GetComponent<UnitColors>()) colors->IsEnemy = isEnemy;
  // Both sides may wear the same team colour: the enemy's armour flies its own flag.
  if (Transform* mark = unit->transform()->Find("Enemy mark")) mark->gameObject()->SetActive(isEnemy);
}

void TankUnitShared::SetEffect(ParticleSystem* effect, bool on) {
  if (!effect) return;
  // Switching off only deactivates the object; switching on activates it before playing.
  effect->gameObject()->SetActive(on);
  if (on) effect->Play();
}

TV_RUN_REPORT(90, "tanks", [] { return std::to_string(TankUnitShared::Started); });

}  // namespace tv
