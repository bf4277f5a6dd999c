#include "platform/render/RenderLog.h"

#include "platform/core/Log.h"

#include <set>
#include <string>

namespace tv {

void LogRenderError(std::string_view message) {
  static std::set<std::string> seen;
  if (!seen.emplace(message).second) return;
  Debug::LogError("render: " + std::string(message));
}

}  // namespace tv
