#pragma once
#include <string_view>

namespace tv {

/// Reports a renderer problem (missing font, shader failure, unreadable image) once per distinct message,
/// so a fault that repeats every frame does not flood the log.
void LogRenderError(std::string_view message);

}  // namespace tv
