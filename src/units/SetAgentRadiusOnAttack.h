#pragma once
// SetAgentRadiusOnAttack: a big unit takes more room while it fights. Its agent radius is `_radiusNormal` while it
// does not attack and `_radiusAttack` from `_delay` s after an attack began (a call already made is not withdrawn
// when the attack ends sooner, so a short attack may widen the unit again until its next attack ends).
#include "platform/core/Component.h"

namespace tv {

class Character;
class NavMeshAgent;

class SetAgentRadiusOnAttack : public Component {
 public:
  using Step = void (SetAgentRadiusOnAttack::*)();

  Handle<NavMeshAgent> _agent;
  Handle<Character> _character;
  float _radiusNormal = 1.f;
  float _radiusAttack = 2.f;
  /// Seconds from the start of an attack to the wide radius.
  float _delay = 0.5f;

  /// The wide radius (a delayed call by this name); nothing without an agent.
  void SetRadiusAttack();
  void StartActionIdle();
  void ActionIdle();
  void ActionAttack();
  Step action() const { return _action; }

 protected:
  void Start() override;
  void Update() override;

 private:
  Step _action = &SetAgentRadiusOnAttack::ActionIdle;
};

}  // namespace tv
