#pragma once

#include <glm/vec3.hpp>

#include <vector>

namespace tv {

/// Where NavMesh::SamplePosition found the mesh.
struct NavMeshHit {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;  ///< from the query point, m
    bool hit = false;
};

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

/// A path from NavMesh::CalculatePath: its corners from start to end.
struct NavMeshPath {
    std::vector<glm::vec3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    void ClearCorners() { corners.clear(); }
};

/// Queries on the active scene's navigation mesh (built first if its markers changed). The mesh has one area,
/// so area masks are accepted and ignored.
struct NavMesh {
    static constexpr int AllAreas = -1;

    /// The mesh point nearest `sourcePosition` within `maxDistance` m. False (hit cleared) when there is none.
    static bool SamplePosition(glm::vec3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask = AllAreas);
    /// The shortest path between the mesh points nearest the two ends. True when a path (maybe partial) exists.
    static bool CalculatePath(glm::vec3 sourcePosition, glm::vec3 targetPosition, int areaMask, NavMeshPath& path);
    static bool CalculatePath(glm::vec3 sourcePosition, glm::vec3 targetPosition, NavMeshPath& path) {
        return CalculatePath(sourcePosition, targetPosition, AllAreas, path);
    }
};

}  // namespace tv
