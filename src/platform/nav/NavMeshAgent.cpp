/*
 * The component side of an agent that lives in the navigation world: enabling registers it with
 * the system, and most calls pass its id on to the world. SetDestination, Warp and isOnNavMesh
 * first bring the mesh up to date, while the other queries read the world as it stands. Without a
 * current system, each call falls back to a neutral result or does nothing.
 */
#include "platform/nav/NavMeshAgent.h"

#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavSystem.h"

namespace tv {

namespace {

/// The system with its mesh up to date, or null outside an Engine.
NavSystem* Ready() {
    NavSystem* nav = NavSystem::Current();
    if (nav) nav->EnsureMesh();
    return nav;
}

}  // namespace

NavAgentParams NavMeshAgent::params() const {
    // A fresh copy of the public fields, so the system can compare it with applied_ to notice
    // changed tuning.
    NavAgentParams p;
    p.radius = radius;
    p.height = height;
    p.speed = speed;
    p.acceleration = acceleration;
    p.stoppingDistance = stoppingDistance;
    p.autoBraking = autoBraking;
    return p;
}

void NavMeshAgent::OnEnable() {
    if (NavSystem* nav = NavSystem::Current()) nav->Register(this);
}

void NavMeshAgent::OnDisable() {
    // The system may already be gone when the object is disabled, hence the check.
    if (NavSystem* nav = NavSystem::Current()) nav->Unregister(this);
}

bool NavMeshAgent::SetDestination(glm::vec3 target) {
    NavSystem* nav = Ready();
    if (!nav) return false;
    nav->SyncAgent(*this);  // a move by code this frame counts before the path is searched
    return nav->world().SetDestination(id_, target);
}

glm::vec3 NavMeshAgent::destination() const {
    NavSystem* nav = NavSystem::Current();
    // Without a system or a valid id there is no agent to ask, so the object's own position stands
    // in.
    return nav && id_ ? nav->world().destination(id_) : transform()->position();
}

bool NavMeshAgent::hasPath() const {
    NavSystem* nav = NavSystem::Current();
    return nav && nav->world().hasPath(id_);
}

bool NavMeshAgent::pathPending() const {
    NavSystem* nav = NavSystem::Current();
    return nav && nav->world().pathPending(id_);
}

void NavMeshAgent::ResetPath() {
    if (NavSystem* nav = NavSystem::Current()) nav->world().ResetPath(id_);
}

float NavMeshAgent::remainingDistance() const {
    NavSystem* nav = NavSystem::Current();
    return nav ? nav->world().remainingDistance(id_) : 0.0f;
}

glm::vec3 NavMeshAgent::velocity() const {
    NavSystem* nav = NavSystem::Current();
    return nav ? nav->world().velocity(id_) : glm::vec3(0.0f);
}

bool NavMeshAgent::isOnNavMesh() const {
    NavSystem* nav = Ready();
    if (!nav || !id_) return false;
    // The query is const, but syncing may update the agent's bookkeeping, so constness is cast
    // away; the component itself must not be a const object.
    nav->SyncAgent(*const_cast<NavMeshAgent*>(this));  // a move by code this frame decides where it stands
    return nav->world().isOnNavMesh(id_);
}

bool NavMeshAgent::Warp(glm::vec3 position) {
    NavSystem* nav = Ready();
    // The world is asked first, so on failure neither the object nor written_ has been touched.
    if (!nav || !nav->world().Warp(id_, position)) return false;
    if (updatePosition) {
        // Read back from the world, because the agent lands on the nearest mesh point and not
        // exactly at the requested position. With the mesh at y = 2 and a baseOffset of 0.5 the
        // object stands at 2.5. written_ must match what the object receives, or this move would
        // later look like one made by other code.
        written_ = nav->world().position(id_) + glm::vec3(0.0f, baseOffset, 0.0f);
        transform()->SetPosition(written_);
    }
    return true;
}

TV_COMPONENT(NavMeshAgent, Component) {
    t.Field("speed", &NavMeshAgent::speed);
    t.Field("acceleration", &NavMeshAgent::acceleration);
    t.Field("angularSpeed", &NavMeshAgent::angularSpeed);
    t.Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
    t.Field("radius", &NavMeshAgent::radius);
    t.Field("height", &NavMeshAgent::height);
    t.Field("baseOffset", &NavMeshAgent::baseOffset);
    t.Field("autoBraking", &NavMeshAgent::autoBraking);
    t.Field("isStopped", &NavMeshAgent::isStopped);
    t.Field("updatePosition", &NavMeshAgent::updatePosition);
    t.Field("updateRotation", &NavMeshAgent::updateRotation);
}

}  // namespace tv
