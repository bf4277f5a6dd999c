/*
 * Switches a nav agent's radius through a two-step machine, where `_action` holds the step Update
 * runs. ActionIdle waits for an attack, schedules the wide radius and hands over to ActionAttack,
 * which goes back through StartActionIdle when the attack ends or the unit is gone.
 */
#include "units/SetAgentRadiusOnAttack.h"

#include "platform/core/Reflection.h"
#include "platform/nav/NavMeshAgent.h"
#include "units/Character.h"

namespace tv {

TV_COMPONENT(SetAgentRadiusOnAttack, Component) {
  t.Field("_agent", &SetAgentRadiusOnAttack::_agent);
  t.Field("_character", &SetAgentRadiusOnAttack::_character);
  t.Field("_radiusNormal", &SetAgentRadiusOnAttack::_radiusNormal);
  t.Field("_radiusAttack", &SetAgentRadiusOnAttack::_radiusAttack);
  t.Field("_delay", &SetAgentRadiusOnAttack::_delay);
  // Invoke uses this same string, so the two must change together.
  t.Method("SetRadiusAttack", &SetAgentRadiusOnAttack::SetRadiusAttack);
}

void SetAgentRadiusOnAttack::Start() { StartActionIdle(); }
void SetAgentRadiusOnAttack::Update() { (this->*_action)(); }

void SetAgentRadiusOnAttack::StartActionIdle() {
  _action = &SetAgentRadiusOnAttack::ActionIdle;
  if (NavMeshAgent* a = _agent.get()) a->radius = _radiusNormal;
}

void SetAgentRadiusOnAttack::ActionIdle() {
  const Character* unit = _character.get();
  if (!unit || !unit->IsAttacking) return;
  // Leaving the idle step right after this keeps it to one delayed call per attack instead of one
  // per frame.
  Invoke("SetRadiusAttack", _delay);
  _action = &SetAgentRadiusOnAttack::ActionAttack;
}

void SetAgentRadiusOnAttack::ActionAttack() {
  const Character* unit = _character.get();
  if (!unit || !unit->IsAttacking) StartActionIdle();
}

void SetAgentRadiusOnAttack::SetRadiusAttack() {
  if (NavMeshAgent* a = _agent.get()) a->radius = _radiusAttack;
}

}  // namespace tv
