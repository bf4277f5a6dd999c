#pragma once
#include <string_view>

namespace tv {

/// Reports a renderer problem (missing font, shader failure, unreadable image) once per distinct message and run,
/// so a fault that repeats every frame does not flood the log.
void LogRenderError(std::string_view message);
/// Forgets what was reported: each new engine (a run, a test) reports its own faults.
void ResetRenderLog();

}  // namespace tv
