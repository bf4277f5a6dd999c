/*
 * Steers agents over a Detour navmesh through a DetourCrowd and answers nearest-point and path
 * queries on the same mesh. An agent's lasting state sits in a slot, while its motion sits in the
 * crowd; Place and Unplace are the bridge, keeping slot.crowdIndex and crowdSlot_ inverse to each
 * other. Slots outlive the crowd, so Build and RebuildCrowd can replace it and then restore agents
 * and their targets. Destinations go to the crowd at once or wait in a queue that Tick serves
 * before it sets speeds and steps the crowd. The tick counter advanced there dates both the last
 * path search and the cached remaining distance.
 */
#include "platform/nav/NavWorld.h"

#include "platform/nav/NavMeshBuilder.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace tv {

namespace {

// ToDetour sets these flags and Tick swaps them for 0 while an agent is idle, so both have to use
// this one constant or a resumed agent would steer differently from a new one.
constexpr unsigned char kSteering = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                                    DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
constexpr float kSteeringRange = 12.0f;  // x radius: neighbours and walls a moving agent steers around
constexpr int kQueryNodes = 2048;      // search nodes of our own queries (paths, samples)
constexpr int kMaxStraightPath = 256;  // corners measured by remainingDistance and CalculatePath
constexpr float kArriveSlack = 0.01f;  // m past the stopping point that still counts as arrived

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// The finite test comes first because std::clamp hands a NaN straight through: its comparisons
// with lo and hi are both false. Infinities also take the fallback, not the nearer bound.
float ClampOr(float v, float lo, float hi, float fallback) { return std::isfinite(v) ? std::clamp(v, lo, hi) : fallback; }
glm::vec3 Vec(const float* p) { return {p[0], p[1], p[2]}; }

// Starts from a copy of the input, so fields without a range, such as autoBraking, pass through
// unchanged. A non-finite number becomes the default of its own field and leaves the others alone.
NavAgentParams Clamped(const NavAgentParams& in) {
    const NavAgentParams d;
    NavAgentParams p = in;
    p.radius = ClampOr(in.radius, 0.05f, 10.0f, d.radius);
    p.height = ClampOr(in.height, 0.1f, 20.0f, d.height);
    p.speed = ClampOr(in.speed, 0.0f, 100.0f, d.speed);
    p.acceleration = ClampOr(in.acceleration, 0.0f, 1000.0f, d.acceleration);
    p.stoppingDistance = ClampOr(in.stoppingDistance, 0.0f, 1000.0f, d.stoppingDistance);
    return p;
}

// Ranges scale with the agent: radius 0.5 gives a neighbour range of 6 m and a path optimization
// range of 15 m. The quality is an index into the presets that SetupAvoidance installs. Tick later
// overwrites maxSpeed, updateFlags and collisionQueryRange, so these values are starting points.
dtCrowdAgentParams ToDetour(const NavAgentParams& p, int quality) {
    dtCrowdAgentParams out{};
    out.radius = p.radius;
    out.height = p.height;
    out.maxAcceleration = p.acceleration;
    out.maxSpeed = p.speed;
    out.collisionQueryRange = p.radius * kSteeringRange;
    out.pathOptimizationRange = p.radius * 30.0f;
    out.separationWeight = 2.0f;
    out.updateFlags = kSteering;
    out.obstacleAvoidanceType = static_cast<unsigned char>(quality);
    out.queryFilterType = 0;
    return out;
}

/// Four avoidance presets, from 11 to 66 sampled velocities per agent and tick.
void SetupAvoidance(dtCrowd& crowd) {
    struct Preset { unsigned char divs, rings, depth; };
    // Samples are (divs * rings + 1) * depth, the 1 being the centre of the pattern: (5*2+1)*1 =
    // 11, then 22, then (7*2+1)*3 = 45, and (7*3+1)*3 = 66.
    const Preset presets[4] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
    for (int i = 0; i < 4; ++i) {
        // Copies the crowd's present values so that fields not set below keep Detour's defaults.
        // Those are filled in by dtCrowd::init, which is why this has to run after it.
        dtObstacleAvoidanceParams params = *crowd.getObstacleAvoidanceParams(i);
        params.velBias = 0.5f;
        params.adaptiveDivs = presets[i].divs;
        params.adaptiveRings = presets[i].rings;
        params.adaptiveDepth = presets[i].depth;
        crowd.setObstacleAvoidanceParams(i, &params);
    }
}

/// Path length from the agent through its look-ahead corners; exact when the last corner is the path's end.
float CornerDistance(const dtCrowdAgent& ag) {
    // Corners are packed as x, y, z triples. With no corners the sum stays 0, which looks like
    // having arrived, so callers test EndInSight first.
    float d = 0.0f;
    const float* prev = ag.npos;
    for (int i = 0; i < ag.ncorners; ++i) {
        d += dtVdist(prev, &ag.cornerVerts[i * 3]);
        prev = &ag.cornerVerts[i * 3];
    }
    return d;
}

// The crowd keeps just a few corners ahead of the agent. The end flag on the last of them tells a
// path that finishes there from one that goes on beyond the look-ahead.
bool EndInSight(const dtCrowdAgent& ag) {
    return ag.ncorners > 0 && (ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END);
}

bool Pending(const dtCrowdAgent& ag) {
    return ag.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

// State of one agent, on or off the mesh. A crowdIndex of -1 means off-mesh; then `position` is
// authoritative. Destination and stop flag stay here when the crowd is replaced, which lets them
// be handed to the next one.
struct NavWorld::Slot {
    // Must match the generation in an id for the id to count as live. Issued ids start at 1 and
    // skip 0 on wrap-around.
    std::uint32_t generation = 0;
    bool alive = false;
    std::int32_t crowdIndex = -1;
    NavAgentParams params;
    glm::vec3 position{0.0f};  // where an off-mesh agent stands; on-mesh agents read the crowd
    glm::vec3 destination{0.0f};
    bool hasDestination = false;
    bool stopped = false;
    bool idle = false;             // wants no motion: the crowd only keeps it apart from others
    glm::vec3 idleBoundary{0.0f};  // centre of its wall boundary when it went idle
    // Mesh version on which Tick last repeated a failed search. It limits that repeat to one per
    // mesh version, so an unreachable target does not cause a search on every tick.
    std::uint64_t retryVersion = 0;
    std::uint64_t plannedTick = 0;  // tick of the last path search asked of the crowd
    bool replanQueued = false;      // `destination` waits in the re-plan queue
    // Tick in which `remaining` was computed. The largest value means nothing is cached, and is
    // written whenever the agent is placed or its target changes. Mutable because the const
    // remainingDistance fills the cache.
    mutable std::uint64_t remainingTick = ~0ull;
    mutable float remaining = 0.0f;
};

// Detour objects come from its own allocator, so they have to go back through the matching dtFree
// call; plain delete would not pair with it.
void NavWorld::QueryDeleter::operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
void NavWorld::CrowdDeleter::operator()(dtCrowd* c) const { dtFreeCrowd(c); }

NavWorld::NavWorld(const NavWorldSettings& settings) : settings_(settings) {
    settings_.build = settings.build.Clamped();
    settings_.initialCapacity = std::clamp(settings.initialCapacity, 16, 65535);
    settings_.maxAgentRadius = ClampOr(settings.maxAgentRadius, 0.1f, 20.0f, 1.5f);
    settings_.avoidanceQuality = std::clamp(settings.avoidanceQuality, 0, 3);
    settings_.quickReplanTicks = std::clamp(settings.quickReplanTicks, 0, 1000);
    settings_.maxReplansPerTick = std::clamp(settings.maxReplansPerTick, 1, 1024);
    // One non-finite component discards the whole vector for the fallback. Otherwise components
    // are clamped one by one, with a lower bound above zero so the search box has volume.
    auto extents = [](glm::vec3 v, glm::vec3 fallback) {
        return Finite(v) ? glm::clamp(v, glm::vec3(0.01f), glm::vec3(1000.0f)) : fallback;
    };
    settings_.placementExtents = extents(settings.placementExtents, {1.0f, 2.0f, 1.0f});
    settings_.destinationExtents = extents(settings.destinationExtents, {5.0f, 10.0f, 5.0f});
    capacity_ = settings_.initialCapacity;
}

// Defined here, where Slot and the Detour types are complete. Members are destroyed in reverse
// order of declaration, so the crowd and query go before the mesh they point into.
NavWorld::~NavWorld() = default;

// --- the mesh ---

bool NavWorld::Build(const NavBuildInput& input) {
    if (mesh_) {
        NavBuildResult changed;
        // A false result means the change cannot be handled tile by tile, and control falls
        // through to the full build below.
        if (NavMeshBuilder::Update(*mesh_, input_, input, settings_.build, changed)) {
            input_ = input;
            ++meshVersion_;
            buildError_ = changed.error;
            tileCount_ = changed.tileCount;
            polyCount_ = changed.polyCount;
            if (tileCount_ == 0) {
                // ClearMesh also empties input_, so the next Build starts from nothing. It leaves
                // buildError_ alone, but the message is set afterwards to replace the one from the
                // update.
                ClearMesh();
                buildError_ = "no walkable area left after carving and erosion";
                return false;
            }
            // The crowd notices removed polygons itself (agents move to the nearest new one and replan);
            // agents that stood off the mesh may have mesh under them now.
            for (std::uint32_t i = 0; i < slots_.size(); ++i) {
                Slot& slot = slots_[i];
                // Place does its work inside this condition: agents already in the crowd are
                // skipped, and those that still find no mesh stay off it with their destination
                // kept for a later Build.
                if (!slot.alive || slot.crowdIndex >= 0 || !Place(i, slot.position)) continue;
                if (slot.hasDestination) slot.hasDestination = RequestTarget(slot, slot.destination);
            }
            return true;
        }
    }
    NavBuildResult built = NavMeshBuilder::Build(input, settings_.build);
    // Has to come before the assignments below, since it empties input_ and zeroes both counts. It
    // also saves agent positions out of the old crowd while that still exists.
    ClearMesh();
    input_ = input;
    ++meshVersion_;
    buildError_ = built.error;
    tileCount_ = built.tileCount;
    polyCount_ = built.polyCount;
    if (!built.mesh) return false;
    mesh_ = std::move(built.mesh);
    query_.reset(dtAllocNavMeshQuery());
    if (!query_ || dtStatusFailed(query_->init(mesh_.get(), kQueryNodes))) {
        buildError_ = "navmesh query init failed";
        ClearMesh();
        return false;
    }
    // Off-mesh agents take no crowd slot, so more agents can be alive than the crowd ever held.
    // With capacity 512 and 600 alive, the new crowd gets 600 slots and need not grow while they
    // are placed.
    RebuildCrowd(std::max(capacity_, liveCount_), /*placeOffMesh=*/true);
    return crowd_ != nullptr;
}

void NavWorld::ClearMesh() {
    // Agents leave first because Unplace reads their positions from the crowd. Then the crowd and
    // query go before the mesh they refer to. capacity_ stays, so a later build starts at the size
    // already reached.
    for (Slot& slot : slots_)
        if (slot.alive) Unplace(slot);
    crowd_.reset();
    query_.reset();
    mesh_.reset();
    input_ = NavBuildInput{};
    tileCount_ = polyCount_ = 0;
    std::fill(crowdSlot_.begin(), crowdSlot_.end(), -1);
}

// Replaces the crowd by taking agents out, noting their velocity, and adding them to a new one.
// Build passes placeOffMesh true because the mesh is new. Growth from Place passes false: the mesh
// is the same, and the agent that triggered it must stay out until Place adds it, or it would be
// added twice.
void NavWorld::RebuildCrowd(int capacity, bool placeOffMesh) {
    struct Carry { std::uint32_t slot; glm::vec3 velocity; bool wasPlaced; };
    std::vector<Carry> carry;
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        if (!slot.alive) continue;
        // The velocity has to be read before Unplace, which saves just the position.
        const dtCrowdAgent* ag = CrowdAgent(slot);
        carry.push_back({i, ag ? Vec(ag->vel) : glm::vec3(0.0f), ag != nullptr});
        Unplace(slot);
    }
    crowd_.reset(dtAllocCrowd());
    capacity_ = std::clamp(capacity, 16, 65535);
    // Sized to the clamped capacity, since Tick walks crowd indices from 0 to capacity_ and uses
    // them directly here.
    crowdSlot_.assign(capacity_, -1);
    if (!crowd_ || !crowd_->init(capacity_, settings_.maxAgentRadius, mesh_.get())) {
        crowd_.reset();
        buildError_ = "crowd init failed";
        return;
    }
    SetupAvoidance(*crowd_);
    for (const Carry& c : carry) {
        Slot& slot = slots_[c.slot];
        // An agent that cannot be placed keeps hasDestination, so a later Build that puts it back
        // on the mesh can send it on its way.
        if (!(c.wasPlaced || placeOffMesh) || !Place(c.slot, slot.position)) continue;
        // addAgent starts an agent at rest; without this copy, moving agents would jerk to a halt
        // whenever the crowd grows or the mesh is rebuilt.
        dtVcopy(crowd_->getEditableAgent(slot.crowdIndex)->vel, &c.velocity.x);
        if (slot.hasDestination) slot.hasDestination = RequestTarget(slot, slot.destination);
    }
}

// --- agents ---

NavWorld::Slot* NavWorld::Live(NavAgentId id) {
    // An index alone is not enough, because slots are reused. An id of generation 3 no longer
    // resolves once its slot has moved on to 4, even if a new agent lives there.
    if (id.index >= slots_.size()) return nullptr;
    Slot& slot = slots_[id.index];
    return slot.alive && slot.generation == id.generation ? &slot : nullptr;
}

const NavWorld::Slot* NavWorld::Live(NavAgentId id) const { return const_cast<NavWorld*>(this)->Live(id); }

const dtCrowdAgent* NavWorld::CrowdAgent(const Slot& slot) const {
    // A non-negative index implies that crowd_ exists, because agents are unplaced before the
    // crowd is dropped. Code that places or removes agents has to keep this true.
    return slot.crowdIndex >= 0 ? crowd_->getAgent(slot.crowdIndex) : nullptr;
}

bool NavWorld::Place(std::uint32_t slotIndex, glm::vec3 position) {
    Slot& slot = slots_[slotIndex];
    // Stored before anything can fail, so an agent that finds no mesh still stands at the
    // requested point. The slot must not be in the crowd already, or its old crowd agent would be
    // orphaned.
    slot.position = position;
    if (!crowd_ || !Finite(position)) return false;
    dtPolyRef ref = 0;
    float nearest[3];
    query_->findNearestPoly(&position.x, &settings_.placementExtents.x, crowd_->getFilter(0), &ref, nearest);
    if (!ref) return false;
    const dtCrowdAgentParams params = ToDetour(slot.params, settings_.avoidanceQuality);
    int index = crowd_->addAgent(nearest, &params);
    if (index < 0) {
        // Growing from 512 gives 1024. The agents are re-added and their path searches asked for
        // again, which makes this costly; a fitting initialCapacity avoids it. `nearest` stays
        // valid because the mesh does not change. At the upper limit of 65535 the second addAgent
        // can still fail.
        RebuildCrowd(capacity_ * 2, /*placeOffMesh=*/false);  // full: twice the room, everyone re-placed
        if (!crowd_) return false;
        index = crowd_->addAgent(nearest, &params);
    }
    if (index < 0) return false;
    slot.crowdIndex = index;
    slot.idle = false;
    crowdSlot_[index] = static_cast<std::int32_t>(slotIndex);
    slot.remainingTick = ~0ull;
    return true;
}

void NavWorld::Unplace(Slot& slot) {
    if (slot.crowdIndex < 0) return;
    // The last position on the mesh becomes the off-mesh position, and must be read before the
    // crowd agent is released. Destination and stop flag are left alone; callers that want them
    // gone clear them.
    slot.position = Vec(crowd_->getAgent(slot.crowdIndex)->npos);
    crowd_->removeAgent(slot.crowdIndex);
    crowdSlot_[slot.crowdIndex] = -1;
    slot.crowdIndex = -1;
}

NavAgentId NavWorld::CreateAgent(glm::vec3 position, const NavAgentParams& params) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
        slots_.back().generation = 1;
    }
    // Taken after emplace_back, which may move the array and would leave an earlier reference
    // dangling.
    Slot& slot = slots_[index];
    const std::uint32_t generation = slot.generation;
    // Wipes what the former agent left behind, apart from the generation, which is what keeps its
    // old ids from matching.
    slot = Slot{};
    slot.generation = generation;
    slot.alive = true;
    slot.params = Clamped(params);
    ++liveCount_;
    // The result is not needed: an agent without mesh under it is still a valid one, waiting for a
    // Build or Warp.
    Place(index, position);
    return {index, generation};
}

void NavWorld::DestroyAgent(NavAgentId id) {
    Slot* slot = Live(id);
    if (!slot) return;
    Unplace(*slot);
    slot->alive = false;
    // Raising the generation makes existing ids stale at once, including one still in the re-plan
    // queue, which ServeReplans then skips.
    if (++slot->generation == 0) slot->generation = 1;
    freeSlots_.push_back(id.index);
    --liveCount_;
}

bool NavWorld::IsAlive(NavAgentId id) const { return Live(id) != nullptr; }

void NavWorld::SetParams(NavAgentId id, const NavAgentParams& params) {
    Slot* slot = Live(id);
    if (!slot) return;
    slot->params = Clamped(params);
    if (slot->crowdIndex < 0) return;
    const dtCrowdAgentParams detour = ToDetour(slot->params, settings_.avoidanceQuality);
    // Replaces the whole crowd parameter block, including the speed, flags and range that Tick had
    // set. Tick writes those again before it steps the crowd, so a stopped or braking agent does
    // not surge.
    crowd_->updateAgentParameters(slot->crowdIndex, &detour);
}

NavAgentParams NavWorld::params(NavAgentId id) const {
    const Slot* slot = Live(id);
    return slot ? slot->params : NavAgentParams{};
}

// Needs an agent in the crowd, since neither crowd_ nor crowdIndex is checked. On failure the slot
// is unchanged. The target is stored as given, not snapped, so that SetDestination can recognise
// the same request when it is repeated.
bool NavWorld::RequestTarget(Slot& slot, glm::vec3 target) {
    dtPolyRef ref = 0;
    float nearest[3];
    query_->findNearestPoly(&target.x, &settings_.destinationExtents.x, crowd_->getFilter(0), &ref, nearest);
    if (!ref || !crowd_->requestMoveTarget(slot.crowdIndex, ref, nearest)) return false;
    ++pathSearches_;
    slot.destination = target;
    slot.hasDestination = true;
    slot.replanQueued = false;
    slot.plannedTick = tick_;
    slot.remainingTick = ~0ull;
    return true;
}

// The same lookup as in RequestTarget, without the path search. It lets SetDestination refuse a
// target straight away although its search would run in a later tick.
bool NavWorld::NearMesh(glm::vec3 target) const {
    dtPolyRef ref = 0;
    float nearest[3];
    query_->findNearestPoly(&target.x, &settings_.destinationExtents.x, crowd_->getFilter(0), &ref, nearest);
    return ref != 0;
}

bool NavWorld::SetDestination(NavAgentId id, glm::vec3 target) {
    Slot* slot = Live(id);
    if (!slot || slot->crowdIndex < 0 || !Finite(target)) return false;
    const dtCrowdAgent* ag = CrowdAgent(*slot);
    // Compares exactly, so a target that shifts by a hair counts as new. After a failed search the
    // same target is allowed through to try again.
    if (slot->hasDestination && slot->destination == target && ag->targetState != DT_CROWDAGENT_TARGET_FAILED)
        return true;
    // Under way and searched only a moment ago: keep the path and wait for a turn in the queue.
    const bool underWay = slot->hasDestination && (ag->targetState == DT_CROWDAGENT_TARGET_VALID || Pending(*ag));
    // With quickReplanTicks 15 and a search in tick 100, changes in ticks 100 to 114 are queued
    // and from 115 on search at once. With 0 the test is never true.
    const bool soon = tick_ - slot->plannedTick < static_cast<std::uint64_t>(settings_.quickReplanTicks);
    if (slot->replanQueued || (underWay && soon)) {
        if (!NearMesh(target)) return false;
        slot->destination = target;
        slot->remainingTick = ~0ull;
        // An agent already waiting gets its target overwritten above and keeps its place in line,
        // so a target that moves every frame cannot push it to the back.
        if (!slot->replanQueued) {
            slot->replanQueued = true;
            replans_.push_back(id);
        }
        return true;
    }
    return RequestTarget(*slot, target);
}

int NavWorld::replansWaiting() const {
    int n = 0;
    // Counts flags, not queue entries, because replans_ may still hold ids whose request was
    // dropped or already served.
    for (const Slot& slot : slots_) n += slot.alive && slot.replanQueued ? 1 : 0;
    return n;
}

void NavWorld::ServeReplans() {
    // Entries that are skipped cost nothing; a search attempt costs one. With 20 valid agents
    // waiting and a budget of 8, three ticks serve 8, 8 and 4.
    int budget = settings_.maxReplansPerTick;
    while (budget > 0 && !replans_.empty()) {
        const NavAgentId id = replans_.front();
        replans_.pop_front();
        Slot* slot = Live(id);
        if (!slot || !slot->replanQueued) continue;  // gone, reset, warped or already searched
        slot->replanQueued = false;
        if (slot->crowdIndex < 0 || !slot->hasDestination) continue;
        RequestTarget(*slot, slot->destination);
        --budget;
    }
}

glm::vec3 NavWorld::destination(NavAgentId id) const {
    const Slot* slot = Live(id);
    if (!slot) return glm::vec3(0.0f);
    return slot->hasDestination ? slot->destination : position(id);
}

bool NavWorld::hasDestination(NavAgentId id) const {
    const Slot* slot = Live(id);
    return slot && slot->hasDestination;
}

bool NavWorld::hasPath(NavAgentId id) const {
    const Slot* slot = Live(id);
    const dtCrowdAgent* ag = slot ? CrowdAgent(*slot) : nullptr;
    // Stays true while a re-plan waits in the queue, since the crowd still follows the old path;
    // pathPending is true at the same time then.
    return ag && slot->hasDestination && ag->targetState == DT_CROWDAGENT_TARGET_VALID;
}

bool NavWorld::pathPending(NavAgentId id) const {
    const Slot* slot = Live(id);
    const dtCrowdAgent* ag = slot ? CrowdAgent(*slot) : nullptr;
    return ag && slot->hasDestination && (slot->replanQueued || Pending(*ag));
}

void NavWorld::ResetPath(NavAgentId id) {
    Slot* slot = Live(id);
    if (!slot) return;
    slot->hasDestination = false;
    // The id stays in replans_ and is dropped when its turn comes, which avoids a search through
    // the queue here.
    slot->replanQueued = false;
    if (slot->crowdIndex >= 0) crowd_->resetMoveTarget(slot->crowdIndex);
}

void NavWorld::SetStopped(NavAgentId id, bool stopped) {
    // Sets just the flag. Tick turns it into a maximum speed of 0, and the crowd's target is
    // untouched, so clearing the flag needs no new search.
    if (Slot* slot = Live(id)) slot->stopped = stopped;
}

bool NavWorld::isStopped(NavAgentId id) const {
    const Slot* slot = Live(id);
    return slot && slot->stopped;
}

float NavWorld::remainingDistance(NavAgentId id) const {
    const Slot* slot = Live(id);
    const dtCrowdAgent* ag = slot ? CrowdAgent(*slot) : nullptr;
    if (!ag || !slot->hasDestination) return 0.0f;
    // Comes before the cache and the corners because both may still describe the path to the
    // previous destination.
    if (slot->replanQueued || Pending(*ag)) return glm::distance(Vec(ag->npos), slot->destination);
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return 0.0f;
    if (slot->remainingTick != tick_) {
        // Near the goal the crowd's own corners give the full length cheaply. Farther out they
        // stop short, so the whole corridor has to be measured. The result holds until Tick raises
        // tick_ or the target changes.
        slot->remaining = EndInSight(*ag) ? CornerDistance(*ag) : PathLength(*slot, *ag);
        slot->remainingTick = tick_;
    }
    return slot->remaining;
}

float NavWorld::PathLength(const Slot& slot, const dtCrowdAgent& ag) const {
    float corners[kMaxStraightPath * 3];
    unsigned char flags[kMaxStraightPath];
    dtPolyRef refs[kMaxStraightPath];
    int count = 0;
    // Pulls a straight path through the polygons the crowd already holds for the agent, so no new
    // search is made. If it yields no corners the length is 0.
    query_->findStraightPath(ag.npos, ag.corridor.getTarget(), ag.corridor.getPath(), ag.corridor.getPathCount(),
                             corners, flags, refs, &count, kMaxStraightPath);
    float d = 0.0f;
    const float* prev = ag.npos;
    for (int i = 0; i < count; ++i) {
        d += dtVdist(prev, &corners[i * 3]);
        prev = &corners[i * 3];
    }
    // Should the last corner already be the target, this adds 0, so a path of exactly 256 corners
    // is not counted too long.
    if (count == kMaxStraightPath) d += dtVdist(prev, ag.corridor.getTarget());  // rest, as the crow flies
    return d;
}

glm::vec3 NavWorld::position(NavAgentId id) const {
    const Slot* slot = Live(id);
    if (!slot) return glm::vec3(0.0f);
    const dtCrowdAgent* ag = CrowdAgent(*slot);
    return ag ? Vec(ag->npos) : slot->position;
}

glm::vec3 NavWorld::velocity(NavAgentId id) const {
    const Slot* slot = Live(id);
    const dtCrowdAgent* ag = slot ? CrowdAgent(*slot) : nullptr;
    return ag ? Vec(ag->vel) : glm::vec3(0.0f);
}

bool NavWorld::isOnNavMesh(NavAgentId id) const {
    const Slot* slot = Live(id);
    const dtCrowdAgent* ag = slot ? CrowdAgent(*slot) : nullptr;
    // A crowd slot is not proof of standing on the mesh: after a tile update the crowd marks an
    // agent invalid when it finds no polygon near it.
    return ag && ag->state != DT_CROWDAGENT_STATE_INVALID;
}

bool NavWorld::Warp(NavAgentId id, glm::vec3 position) {
    Slot* slot = Live(id);
    if (!slot || !Finite(position)) return false;
    if (slot->crowdIndex < 0) return Place(id.index, position);  // off-mesh: it stands there now, on or off
    dtPolyRef ref = 0;
    float nearest[3];
    // Looks for mesh before the agent is taken out, so a refused warp leaves path and velocity as
    // they were.
    query_->findNearestPoly(&position.x, &settings_.placementExtents.x, crowd_->getFilter(0), &ref, nearest);
    if (!ref) return false;
    // The crowd cannot teleport an agent: take it out and put it back at the new point.
    const glm::vec3 before = this->position(id);
    Unplace(*slot);
    slot->hasDestination = false;
    slot->replanQueued = false;
    if (Place(id.index, position)) return true;
    Place(id.index, before);  // only when the crowd itself refused; stand where it stood
    return false;
}

void NavWorld::Tick(float dt) {
    // Written as a negated comparison so that a NaN delta is refused as well.
    if (!crowd_ || !(dt > 0.0f)) return;
    ServeReplans();
    // Speed control the crowd lacks: stopped agents halt, and agents brake to stand at their stopping distance.
    // An idle agent skips steering; it can still be pushed aside by others. Its neighbour range: touching
    // distance to the widest agent on the mesh, plus its own radius of slack for what both move in one tick.
    float widest = 0.0f;
    for (int i = 0; i < capacity_; ++i)
        if (crowdSlot_[i] >= 0) widest = std::max(widest, slots_[crowdSlot_[i]].params.radius);
    for (int i = 0; i < capacity_; ++i) {
        const std::int32_t s = crowdSlot_[i];
        if (s < 0) continue;
        Slot& slot = slots_[s];
        dtCrowdAgent* ag = crowd_->getEditableAgent(i);
        if (ag->targetState == DT_CROWDAGENT_TARGET_FAILED && slot.hasDestination && slot.retryVersion != meshVersion_) {
            // Recorded before the request, so a second failure on this mesh is left alone until
            // the mesh version changes.
            slot.retryVersion = meshVersion_;  // a search cut short by a mesh change: ask once more on the new mesh
            RequestTarget(slot, slot.destination);
        }
        float speed = slot.stopped ? 0.0f : slot.params.speed;
        if (speed > 0.0f && ag->targetState == DT_CROWDAGENT_TARGET_VALID && EndInSight(*ag)) {
            // Braking follows v = sqrt(2 * a * d). With acceleration 8 and stopping distance 1, a
            // path of 5 m leaves 4 and allows 8 m/s, while 1.25 m leaves 0.25 and allows 2 m/s. At
            // or inside the stopping distance the speed becomes 0 first, so the root never sees a
            // negative number.
            const float left = CornerDistance(*ag) - slot.params.stoppingDistance;
            if (left <= kArriveSlack)
                speed = 0.0f;
            else if (slot.params.autoBraking)
                speed = std::min(speed, std::sqrt(2.0f * slot.params.acceleration * left));
        }
        ag->params.maxSpeed = speed;
        // No speed wanted or nowhere to go: most of a battle's units, standing and fighting. Skip steering (its
        // desired velocity is zero) and look for neighbours only as far as one could touch it this tick, which
        // is all that pushing apart needs. Moving agents still see it and steer round it.
        const bool idle = !(speed > 0.0f) || ag->targetState == DT_CROWDAGENT_TARGET_NONE;
        if (idle) {
            // Recorded just on the change from moving to idle. If the centre differs when the
            // agent moves again, the boundary was refreshed at the short range in between.
            if (!slot.idle) slot.idleBoundary = Vec(ag->boundary.getCenter());
            ag->params.updateFlags = 0;
            // Radius 0.5 with a widest agent of 1.0 gives 2 m in place of the moving range of 6 m.
            // The minimum below keeps a tiny agent beside a huge one from searching farther than
            // it would when moving.
            const float touch = 2.0f * slot.params.radius + widest;
            ag->params.collisionQueryRange = std::min(touch, slot.params.radius * kSteeringRange);
        } else {
            // A wall boundary refreshed while idle only reaches the short idle range: refresh it at full range.
            if (slot.idle && Vec(ag->boundary.getCenter()) != slot.idleBoundary) ag->boundary.reset();
            ag->params.updateFlags = kSteering;
            ag->params.collisionQueryRange = slot.params.radius * kSteeringRange;
        }
        slot.idle = idle;
    }
    crowd_->update(dt, nullptr);
    // Raised after the step, so distances cached before it expire and the re-plan delay counts
    // completed steps.
    ++tick_;
}

// --- queries ---

NavSample NavWorld::SamplePosition(glm::vec3 position, float maxDistance) const {
    NavSample out;
    // The negated comparison turns away a NaN distance along with negative ones. A distance of 0
    // is accepted.
    if (!query_ || !Finite(position) || !(maxDistance >= 0.0f)) return out;
    const float r = std::min(maxDistance, 1000.0f);
    const float extents[3] = {r, r, r};
    dtQueryFilter filter;
    dtPolyRef ref = 0;
    float nearest[3];
    query_->findNearestPoly(&position.x, extents, &filter, &ref, nearest);
    if (!ref) return out;
    const float distance = glm::distance(position, Vec(nearest));
    // The search covers a box, whose corners lie farther out than its half size. With maxDistance
    // 2, a point offset by 1.5 on each axis is inside the box but about 2.6 m away, and is
    // rejected here.
    if (distance > maxDistance) return out;
    out.hit = true;
    out.position = Vec(nearest);
    out.distance = distance;
    return out;
}

NavPathStatus NavWorld::CalculatePath(glm::vec3 from, glm::vec3 to, std::vector<glm::vec3>& corners) const {
    corners.clear();
    if (!query_ || !Finite(from) || !Finite(to)) return NavPathStatus::Invalid;
    dtQueryFilter filter;
    const float* extents = &settings_.destinationExtents.x;
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    query_->findNearestPoly(&from.x, extents, &filter, &startRef, start);
    query_->findNearestPoly(&to.x, extents, &filter, &endRef, end);
    if (!startRef || !endRef) return NavPathStatus::Invalid;
    dtPolyRef path[kMaxStraightPath];
    int pathCount = 0;
    // The route is limited to 256 polygons. A longer one is cut off before endRef and is therefore
    // reported as Partial by the test at the end.
    const dtStatus status = query_->findPath(startRef, endRef, start, end, &filter, path, &pathCount, kMaxStraightPath);
    if (dtStatusFailed(status) || pathCount == 0) return NavPathStatus::Invalid;
    // A partial path ends at the polygon nearest the target; measure to the closest point on it.
    float goal[3];
    dtVcopy(goal, end);
    // Without this the straight path would aim at a point outside the last polygon reached, and
    // the final corner would not mark where the path really stops.
    if (path[pathCount - 1] != endRef) query_->closestPointOnPoly(path[pathCount - 1], end, goal, nullptr);
    float points[kMaxStraightPath * 3];
    int count = 0;
    query_->findStraightPath(start, goal, path, pathCount, points, nullptr, nullptr, &count, kMaxStraightPath);
    for (int i = 0; i < count; ++i) corners.push_back(Vec(&points[i * 3]));
    // Checks the last polygon as well as the status bit, because a route cut off by the buffer
    // size does not carry the partial-result flag.
    const bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || path[pathCount - 1] != endRef;
    return partial ? NavPathStatus::Partial : NavPathStatus::Complete;
}

}  // namespace tv
