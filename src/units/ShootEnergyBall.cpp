/*
 * Creates a ball at the shooter's position whenever the timer passes Interval and gives it the
 * unit's side. Start checks the settings once and sets `_idle` on a fault, which makes Update
 * return at once from then on.
 */
#include "units/ShootEnergyBall.h"

#include <set>
#include <string>

#include "model/GameFactory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "units/Character.h"
#include "units/EnergyBall.h"
#include "units/TemplateCheck.h"

namespace tv {

TV_COMPONENT(ShootEnergyBall, Component) {
  t.Field("_timer", &ShootEnergyBall::_timer);
  t.Field("_character", &ShootEnergyBall::_character);
  t.Field("_name", &ShootEnergyBall::_name);
}

void ShootEnergyBall::Start() {
  const std::string path = "Game/" + _name;
  if (!_character) {
    // Once per template: every unit made from it has the same fault.
    static std::set<std::string> reported;
    const std::string& owner = transform()->root()->gameObject()->name();
    // insert().second is true just for the first unit of a given root name, so ten faulty units of
    // one name log one warning.
    if (reported.insert(owner).second)
      Debug::LogWarning("ShootEnergyBall: template '" + owner + "' sets no _character; it never fires");
    _idle = true;
  } else if (!TemplateCheck::Carries(Resources::LoadTemplate(path), path, typeid(EnergyBall), "EnergyBall",
                                     "ShootEnergyBall")) {
    _idle = true;
  }
}

void ShootEnergyBall::Update() {
  if (_idle) return;
  _timer += Time::deltaTime();
  if (!(_timer > Interval)) return;
  // Reset before anything can fail, so a failed try also waits a full interval. The overshoot is
  // dropped: with frames of 0.3 s, shots come every 2.1 s.
  _timer = 0.f;
  const Character* unit = _character.get();
  if (!unit) return;  // the unit is gone; the object goes with it
  GameObject* go = GameFactory::CreateGameObject("Game/" + _name, transform()->position());
  EnergyBall* ball = go ? go->GetComponent<EnergyBall>() : nullptr;
  if (!ball) return;
  // Only an enemy unit changes the ball; otherwise it keeps the side it was made with.
  if (unit->IsEnemy()) ball->SetIsEnemy();
  // Counts just the balls that really carry the component.
  ++EnergyBall::made;
}

}  // namespace tv
