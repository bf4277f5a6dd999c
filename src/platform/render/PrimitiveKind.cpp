/*
 * Converts between primitive kinds and the names used in data, with "Cube" as a second name for
 * Box that reads back as "Box".
 */
#include "platform/render/PrimitiveKind.h"

#include <array>

namespace tv {
namespace {
// Must stay in enum order, as both functions use the position as the enum value.
constexpr std::array<std::string_view, 9> kNames = {"Box",  "Sphere",  "Capsule",     "Cylinder", "Plane",
                                                    "Quad", "Terrain", "StickFigure", "Mesh"};
}

std::optional<PrimitiveKind> PrimitiveKindFromName(std::string_view name) {
  if (name == "Cube") return PrimitiveKind::Box;
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<PrimitiveKind>(i);
  }
  return std::nullopt;
}

std::string_view PrimitiveKindName(PrimitiveKind kind) {
  const auto i = static_cast<std::size_t>(kind);
  return i < kNames.size() ? kNames[i] : std::string_view("?");
}

}  // namespace tv
