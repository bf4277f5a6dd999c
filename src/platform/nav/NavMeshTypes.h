#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <vector>

class dtNavMesh;

namespace tv {

/// An oriented box in world space (metres): the shape of a walkable ground piece or of an obstacle.
struct NavBox {
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};                        ///< full extents along the box's own axes; negative values count as 0
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  ///< identity by default
};

/// What a navmesh is built from: the tops of walkable boxes, minus the footprints of carving obstacles.
struct NavBuildInput {
    std::vector<NavBox> walkable;   ///< ground pieces; a box of height 0 is a quad
    std::vector<NavBox> obstacles;  ///< carved out of the ground over their height, widened by the agent radius
};

/// Voxel and agent settings of a navmesh build. Out-of-range values are clamped to the limits given.
struct NavBuildSettings {
    float cellSize = 0.3f;            ///< xz voxel size in m [0.05, 2]; build time grows with (field / cellSize)^2
    float cellHeight = 0.1f;          ///< y voxel size in m [0.02, 2]; flat ground reads within half of it
    float agentHeight = 2.0f;         ///< clearance an agent needs, m [0.1, 20]
    float agentRadius = 0.5f;         ///< walls and obstacles are kept this far from the mesh edge, m [0, 10]
    float agentMaxClimb = 0.5f;       ///< highest step an agent walks up, m [0, 10]
    float agentMaxSlope = 45.0f;      ///< steepest walkable slope, degrees [0, 89]
    int tileSize = 128;               ///< cells along a tile side [16, 1024]; enlarged when a field needs too many tiles
    float regionMinSize = 8.0f;       ///< islands smaller than this many cells^(1/2) are dropped [0, 150]
    float regionMergeSize = 20.0f;    ///< regions smaller than this (same unit) merge into neighbours [0, 150]
    float edgeMaxLength = 12.0f;      ///< longest polygon edge along a border, m (0 = no limit) [0, 100]
    float edgeMaxError = 1.3f;        ///< contour simplification error, cells [0.1, 3]
    float detailSampleDistance = 6.0f;  ///< detail height samples every this many cells (<1 = none) [0, 16]
    float detailSampleMaxError = 1.0f;  ///< detail height error, cell heights [0, 16]
    int threads = 0;                  ///< tile build threads; 0 = hardware concurrency, at most 16; output does not depend on it

    /// The same settings with every value inside its limits (NaN becomes the default).
    NavBuildSettings Clamped() const;
};

/// Releases a Detour navmesh (dtFreeNavMesh).
struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
};
/// Owns a Detour navmesh with its tiles.
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

}  // namespace tv
