#pragma once

namespace tv {

/// Movement settings of one agent. Values outside the limits are clamped when applied.
struct NavAgentParams {
    float radius = 0.5f;            ///< m [0.05, 10]; other agents keep this far away
    float height = 2.0f;            ///< m [0.1, 20]
    float speed = 3.5f;             ///< top speed, m/s [0, 100]
    float acceleration = 8.0f;      ///< m/s^2 [0, 1000]; also the braking rate towards the stopping point
    float stoppingDistance = 0.0f;  ///< m [0, 1000]; the agent halts once its remaining path is this short
    bool autoBraking = true;        ///< slow down to arrive at the stopping point instead of overshooting it

    friend bool operator==(const NavAgentParams&, const NavAgentParams&) = default;
};

}  // namespace tv
