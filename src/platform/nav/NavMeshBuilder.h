#pragma once

#include "platform/nav/NavMeshTypes.h"

#include <glm/vec3.hpp>

#include <string>

namespace tv {

/// Outcome of a navmesh build. `mesh` is null when nothing walkable was found or the input was unusable;
/// `error` then says why (for the caller's log line).
struct NavBuildResult {
    NavMeshPtr mesh;
    int tileCount = 0;        ///< tiles that hold polygons
    int polyCount = 0;        ///< polygons over all tiles
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};
    std::string error;
};

/// Builds a tiled Detour navmesh from boxes: Recast voxelises the walkable boxes tile by tile, carves the
/// obstacle footprints, erodes by the agent radius and triangulates. Tiles build in parallel and are added
/// in grid order, so the mesh is the same for any thread count.
class NavMeshBuilder {
public:
    /// Builds the whole field. A 200 x 200 m field at the default settings takes well under a second.
    static NavBuildResult Build(const NavBuildInput& input, const NavBuildSettings& settings = {});

    /// Brings `mesh`, built by Build from `before` with the same settings, up to `after` by rebuilding only the
    /// tiles that changed obstacles reach. Returns false, leaving `mesh` as it was, when the walkable boxes differ
    /// (a full Build is needed then). `result` receives the counts and bounds; its `mesh` stays null.
    static bool Update(dtNavMesh& mesh, const NavBuildInput& before, const NavBuildInput& after,
                       const NavBuildSettings& settings, NavBuildResult& result);
};

}  // namespace tv
