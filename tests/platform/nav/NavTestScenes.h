#pragma once

#include "platform/nav/NavWorld.h"

#include <glm/geometric.hpp>

#include <functional>

namespace tv::navtest {

constexpr float kDt = 1.0f / 60.0f;

/// Flat ground of `size` x `size` m centred on the origin, top face at y = `top`.
inline NavBox Ground(float size, float top = 0.0f) { return {{0.0f, top - 0.5f, 0.0f}, {size, 1.0f, size}}; }

/// An axis-aligned obstacle standing on y = 0.
inline NavBox Block(glm::vec3 center, glm::vec3 size) { return {{center.x, size.y * 0.5f, center.z}, size}; }

/// 40 x 40 m ground with a 20 m long wall across x = 0, 2 m thick (from z = -10 to 10).
inline NavBuildInput WallField() {
    NavBuildInput in;
    in.walkable.push_back(Ground(40.0f));
    in.obstacles.push_back(Block({0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 20.0f}));
    return in;
}

/// Ticks at 60 Hz until `done` holds or `seconds` pass; returns whether `done` held.
inline bool RunUntil(NavWorld& world, float seconds, const std::function<bool()>& done) {
    for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
        world.Tick(kDt);
        if (done()) return true;
    }
    return false;
}

inline void RunFor(NavWorld& world, float seconds) { RunUntil(world, seconds, [] { return false; }); }

inline float FlatDistance(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

}  // namespace tv::navtest
