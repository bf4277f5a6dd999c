#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tv {

/// The shapes everything in the game is drawn from. Sizes follow the usual engine primitives: Box 1 x 1 x 1,
/// Sphere diameter 1, Capsule and Cylinder 2 tall with radius 0.5 (along Y), Plane 10 x 10 in XZ facing +Y,
/// Quad 1 x 1 facing -Z, Terrain 1 x 1 in XZ from its corner at the origin (scaled to the terrain size).
/// StickFigure is posed per instance; Mesh means the renderer's own mesh (a mesh filter's).
enum class PrimitiveKind : std::uint8_t { Box, Sphere, Capsule, Cylinder, Plane, Quad, Terrain, StickFigure, Mesh };

/// Kinds with a fixed shared mesh (all before StickFigure).
inline constexpr std::size_t kSolidKindCount = 7;

/// "Box" (also "Cube"), "Sphere", ... as scene files write them; nullopt for an unknown name.
std::optional<PrimitiveKind> PrimitiveKindFromName(std::string_view name);
std::string_view PrimitiveKindName(PrimitiveKind kind);

}  // namespace tv
