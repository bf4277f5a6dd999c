#pragma once

#include <cstdint>

namespace tv {

/// Names an agent of a NavWorld. Detour's crowd indices are reused without a generation, so the world hands out
/// these instead: a destroyed agent's id stays invalid even after its slot is reused. A default id is invalid.
struct NavAgentId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  ///< 0 never names a live agent

    explicit operator bool() const { return generation != 0; }
    friend bool operator==(NavAgentId, NavAgentId) = default;
};

}  // namespace tv
