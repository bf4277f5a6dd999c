// The run line's view of the kept obstacle field: "obstacles=N" (generated obstacles alive) and "field=H" (a hash of
// the field as generated, unchanged until the next rebuild; "-" before any battle has dressed its field).
#include <cstdio>
#include <string>

#include "platform/core/RunReport.h"
#include "platform/core/Transform.h"
#include "ui/ObstacleGeneratorRoot.h"
#include "ui/ObstaclesGenerator.h"

namespace tv {
namespace {

std::vector<ObstaclesGenerator*> Generators() {
  GameObject* kept = ObstacleGeneratorRoot::FindKept();
  if (!kept) return {};
  return kept->GetComponentsInChildren<ObstaclesGenerator>(true);
}

TV_RUN_REPORT(92, "obstacles", [] {
  int alive = 0;
  for (ObstaclesGenerator* g : Generators())
    for (Transform* child : g->transform()->children())
      if (child->gameObject()->IsAlive()) ++alive;
  return std::to_string(alive);
});

TV_RUN_REPORT(93, "field", [] {
  const std::vector<ObstaclesGenerator*> generators = Generators();
  if (generators.empty()) return std::string("-");
  std::uint64_t h = 0;
  for (ObstaclesGenerator* g : generators) h = h * 1099511628211ull ^ g->fieldHash();
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return std::string(text);
});

}  // namespace
}  // namespace tv
