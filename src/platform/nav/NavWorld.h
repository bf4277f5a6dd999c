#pragma once

#include "platform/nav/NavAgentId.h"
#include "platform/nav/NavAgentParams.h"
#include "platform/nav/NavMeshTypes.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class dtNavMeshQuery;
class dtCrowd;
struct dtCrowdAgent;

namespace tv {

/// Settings of a NavWorld. Out-of-range values are clamped.
struct NavWorldSettings {
    NavBuildSettings build;                          ///< voxel and agent settings of every Build
    int initialCapacity = 512;                       ///< crowd slots made up front [16, 65535]; doubles when full
    float maxAgentRadius = 1.5f;                     ///< sizes the crowd's neighbour grid, m [0.1, 20]; larger agents still work
    glm::vec3 placementExtents{1.0f, 2.0f, 1.0f};    ///< half box in which an agent finds the mesh under it, m
    glm::vec3 destinationExtents{5.0f, 10.0f, 5.0f}; ///< half box in which a destination snaps onto the mesh, m
    int avoidanceQuality = 1;                        ///< 0 (cheapest) to 3 (best) velocity sampling for avoidance
    /// A destination changed again within this many ticks of the agent's last path search waits in the re-plan
    /// queue instead of searching at once [0, 1000]; 0 searches every change at once.
    int quickReplanTicks = 15;
    int maxReplansPerTick = 8;                       ///< queued re-plans served by one Tick, in queue order [1, 1024]
};

/// Result of NavWorld::SamplePosition.
struct NavSample {
    bool hit = false;
    glm::vec3 position{0.0f};  ///< nearest point on the mesh when hit
    float distance = 0.0f;     ///< from the query point to `position`, m
};

/// How far a calculated path gets.
enum class NavPathStatus { Complete, Partial, Invalid };

/// The navigation world of one scene: a Detour navmesh, a query object and a DetourCrowd whose agents are named
/// by generation-checked NavAgentIds. Agents off the mesh (none under them, or no mesh yet) are kept and report
/// isOnNavMesh false until a Build or a Warp puts them on it. Tick is deterministic: the same calls with the same
/// delta give bit-identical positions. Not thread-safe; main thread only.
///
/// A stale or default id reads as defaults (zero vectors, false) and changes nothing.
class NavWorld {
public:
    explicit NavWorld(const NavWorldSettings& settings = {});
    ~NavWorld();
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    // --- the mesh ---

    /// Brings the mesh up to `input`. When only obstacles changed, just the tiles they reach are rebuilt and the
    /// crowd carries on (agents whose ground was carved away move to the nearest mesh within a few metres, or go
    /// off-mesh). Otherwise the mesh is built anew and every agent is placed again where it stands, keeping its
    /// destination and stop state. Either way, off-mesh agents with mesh under them now are put on it. Returns
    /// false and leaves no mesh when nothing walkable results; buildError() says why.
    bool Build(const NavBuildInput& input);
    /// Drops the mesh; every agent goes off-mesh where it stands.
    void ClearMesh();
    bool hasNavMesh() const { return mesh_ != nullptr; }
    const std::string& buildError() const { return buildError_; }
    int tileCount() const { return tileCount_; }
    int polyCount() const { return polyCount_; }
    const NavWorldSettings& settings() const { return settings_; }

    // --- agents ---

    /// Adds an agent at `position` (snapped onto the mesh when one lies within placementExtents).
    NavAgentId CreateAgent(glm::vec3 position, const NavAgentParams& params = {});
    /// Removes the agent; its id and every copy of it read as gone from now on.
    void DestroyAgent(NavAgentId id);
    bool IsAlive(NavAgentId id) const;
    int agentCount() const { return liveCount_; }
    /// Agents the crowd holds before it has to grow.
    int crowdCapacity() const { return capacity_; }

    void SetParams(NavAgentId id, const NavAgentParams& params);
    NavAgentParams params(NavAgentId id) const;

    /// Sends the agent towards `target` (snapped onto the mesh within destinationExtents). Returns false, changing
    /// nothing, when the agent is off-mesh or no mesh lies near `target`. The same target as the current one costs
    /// nothing: no new path search is made. A target moved again soon after the agent's last search (a destination
    /// moved every frame) is queued: the agent keeps its path meanwhile, later moves replace the queued target, and
    /// each Tick serves at most maxReplansPerTick of the queue. The new target reads as the destination at once.
    bool SetDestination(NavAgentId id, glm::vec3 target);
    /// The last target accepted by SetDestination (not snapped), or the agent's position when it has none.
    glm::vec3 destination(NavAgentId id) const;
    bool hasDestination(NavAgentId id) const;
    /// A path to the destination is known (it may end short of an unreachable target).
    bool hasPath(NavAgentId id) const;
    /// The path search for the latest destination has not finished yet (or waits in the re-plan queue).
    bool pathPending(NavAgentId id) const;
    /// Forgets the destination and path; the agent slows to a halt.
    void ResetPath(NavAgentId id);

    /// A stopped agent brakes to a halt but keeps its destination and path; clearing it resumes along the same path.
    void SetStopped(NavAgentId id, bool stopped);
    bool isStopped(NavAgentId id) const;

    /// Length of the rest of the path along its corners, m. While the search is pending: the straight distance to
    /// the destination; without a destination: 0. Computed on demand and cached until the next Tick.
    float remainingDistance(NavAgentId id) const;
    /// On the mesh surface for an on-mesh agent (y follows the ground).
    glm::vec3 position(NavAgentId id) const;
    glm::vec3 velocity(NavAgentId id) const;
    bool isOnNavMesh(NavAgentId id) const;
    /// Moves the agent to the mesh point nearest `position` (within placementExtents), dropping its path and
    /// velocity. Returns false, changing nothing, when there is no mesh there; an off-mesh agent then still
    /// takes `position` as where it stands.
    bool Warp(NavAgentId id, glm::vec3 position);

    /// Path searches asked of the crowd so far (first destinations, changes and queued re-plans).
    std::uint64_t pathSearches() const { return pathSearches_; }
    /// Agents whose new destination waits in the re-plan queue.
    int replansWaiting() const;

    /// Advances every agent by `dt` seconds (<= 0 does nothing). Requests made since the last Tick are served here,
    /// the queued re-plans first.
    void Tick(float dt);

    // --- queries ---

    /// Nearest mesh point within `maxDistance` of `position`.
    NavSample SamplePosition(glm::vec3 position, float maxDistance) const;
    /// Corners of the shortest path from `from` to `to` (both snapped within destinationExtents), start and end
    /// included. `corners` is cleared first; it stays empty when the status is Invalid.
    NavPathStatus CalculatePath(glm::vec3 from, glm::vec3 to, std::vector<glm::vec3>& corners) const;

private:
    struct Slot;
    struct QueryDeleter { void operator()(dtNavMeshQuery* q) const; };
    struct CrowdDeleter { void operator()(dtCrowd* c) const; };

    Slot* Live(NavAgentId id);
    const Slot* Live(NavAgentId id) const;
    const dtCrowdAgent* CrowdAgent(const Slot& slot) const;
    bool Place(std::uint32_t slotIndex, glm::vec3 position);
    void Unplace(Slot& slot);
    bool RequestTarget(Slot& slot, glm::vec3 target);
    bool NearMesh(glm::vec3 target) const;
    void ServeReplans();
    void RebuildCrowd(int capacity, bool placeOffMesh);
    float PathLength(const Slot& slot, const dtCrowdAgent& agent) const;

    NavWorldSettings settings_;
    NavMeshPtr mesh_;
    NavBuildInput input_;           // what mesh_ was built from
    std::uint64_t meshVersion_ = 0; // bumped by every Build
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
    std::string buildError_;
    int tileCount_ = 0;
    int polyCount_ = 0;

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::int32_t> crowdSlot_;  // crowd index -> slot index, -1 when free
    std::deque<NavAgentId> replans_;       // agents whose new destination waits for its search, oldest first
    int capacity_ = 0;
    int liveCount_ = 0;
    std::uint64_t tick_ = 0;
    std::uint64_t pathSearches_ = 0;
};

}  // namespace tv
