/*
 * Filters repeated renderer errors through one process-wide set of the texts already logged, which
 * ResetRenderLog empties.
 */
#include "platform/render/RenderLog.h"

#include "platform/core/Log.h"

#include <set>
#include <string>

namespace tv {

namespace {
std::set<std::string>& Seen() {
  static std::set<std::string> seen;
  return seen;
}
}  // namespace

void LogRenderError(std::string_view message) {
  // emplace yields false when the text is already in the set.
  if (!Seen().emplace(message).second) return;
  Debug::LogError("render: " + std::string(message));
}

void ResetRenderLog() { Seen().clear(); }

}  // namespace tv
