#include "platform/nav/NavSystem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/NavMeshWalkable.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace tv {

TV_ENGINE_SYSTEM(NavSystem, 200);

namespace {

constexpr float kMovedByCode = 1e-4f;  // m in xz between the object and the agent that counts as a move by code
constexpr float kTurnSpeed = 0.1f;     // m/s below which the object keeps its heading

glm::vec3 Up(float y) { return {0.0f, y, 0.0f}; }

template <class T>
void EraseFrom(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

NavSystem::NavSystem() { current_ = this; }

NavSystem::~NavSystem() {
    if (current_ == this) current_ = nullptr;
}

void NavSystem::OnSceneLoaded() { EnsureMesh(); }

void NavSystem::Update(float dt) {
    EnsureMesh();
    // 1. The agents' tuning and moves by code reach the crowd.
    for (NavMeshAgent* agent : agents_) SyncAgent(*agent);
    // 2. One crowd step; a paused clock (dt 0) leaves every agent where it is.
    world_.Tick(dt);
    // 3. Objects follow their agents.
    for (NavMeshAgent* agent : agents_) WriteBack(*agent, dt);
}

void NavSystem::EnsureMesh() {
    if (dirty_) Rebuild();
}

void NavSystem::Rebuild() {
    dirty_ = false;
    NavBuildInput input;
    for (const NavMeshWalkable* w : walkables_) input.walkable.push_back(w->WorldBox());
    for (const NavMeshObstacle* o : obstacles_)
        if (o->carving) input.obstacles.push_back(o->WorldBox());
    if (input.walkable.empty()) {  // a scene without navigation
        if (world_.hasNavMesh()) world_.ClearMesh();
        return;
    }
    ++buildCount_;
    if (world_.Build(input)) {
        lastError_.clear();
        return;
    }
    if (world_.buildError() != lastError_) {
        lastError_ = world_.buildError();
        Debug::LogWarning("NavMesh: scene '" + SceneManager::GetActiveScene().name + "' has no navigation mesh (" +
                          lastError_ + "); its agents stay off the mesh");
    }
}

void NavSystem::SyncAgent(NavMeshAgent& agent) {
    const NavAgentParams params = agent.params();
    if (!(params == agent.applied_)) {
        world_.SetParams(agent.id_, params);
        agent.applied_ = params;
    }
    world_.SetStopped(agent.id_, agent.isStopped);
    if (!agent.updatePosition) return;
    const glm::vec3 at = agent.transform()->position();
    if (std::abs(at.x - agent.written_.x) <= kMovedByCode && std::abs(at.z - agent.written_.z) <= kMovedByCode) return;
    // Moved by code: the agent goes there and carries on to its destination.
    const bool hadDestination = world_.hasDestination(agent.id_);
    const glm::vec3 destination = world_.destination(agent.id_);
    if (world_.Warp(agent.id_, at - Up(agent.baseOffset)) && hadDestination) world_.SetDestination(agent.id_, destination);
    agent.written_ = at;
}

void NavSystem::WriteBack(NavMeshAgent& agent, float dt) {
    if (!world_.isOnNavMesh(agent.id_)) return;  // an agent off the mesh leaves its object alone
    Transform* t = agent.transform();
    if (agent.updatePosition) {
        agent.written_ = world_.position(agent.id_) + Up(agent.baseOffset);
        t->SetPosition(agent.written_);
    }
    if (!agent.updateRotation) return;
    const glm::vec3 v = world_.velocity(agent.id_);
    if (v.x * v.x + v.z * v.z < kTurnSpeed * kTurnSpeed) return;
    // Turn about the vertical only, at most angularSpeed this frame (+Z is forward, so yaw = atan2(x, z)).
    const glm::vec3 f = t->forward();
    const float current = std::atan2(f.x, f.z);
    float turn = std::atan2(v.x, v.z) - current;
    turn = std::remainder(turn, glm::two_pi<float>());
    const float step = glm::radians(std::max(agent.angularSpeed, 0.0f)) * dt;
    turn = std::clamp(turn, -step, step);
    t->SetRotation(glm::angleAxis(current + turn, glm::vec3(0.0f, 1.0f, 0.0f)));
}

void NavSystem::Register(NavMeshAgent* agent) {
    Transform* t = agent->transform();
    agent->applied_ = agent->params();
    agent->written_ = t->position();
    agent->id_ = world_.CreateAgent(agent->written_ - Up(agent->baseOffset), agent->applied_);
    agent->systemIndex_ = static_cast<int>(agents_.size());
    agents_.push_back(agent);
}

void NavSystem::Unregister(NavMeshAgent* agent) {
    if (agent->systemIndex_ < 0) return;
    world_.DestroyAgent(agent->id_);
    NavMeshAgent* last = agents_.back();
    agents_[agent->systemIndex_] = last;
    last->systemIndex_ = agent->systemIndex_;
    agents_.pop_back();
    agent->systemIndex_ = -1;
    agent->id_ = {};
}

void NavSystem::Register(NavMeshWalkable* walkable) {
    walkables_.push_back(walkable);
    dirty_ = true;
}

void NavSystem::Unregister(NavMeshWalkable* walkable) {
    EraseFrom(walkables_, walkable);
    dirty_ = true;
}

void NavSystem::Register(NavMeshObstacle* obstacle) {
    obstacles_.push_back(obstacle);
    dirty_ = true;
}

void NavSystem::Unregister(NavMeshObstacle* obstacle) {
    EraseFrom(obstacles_, obstacle);
    dirty_ = true;
}

}  // namespace tv
