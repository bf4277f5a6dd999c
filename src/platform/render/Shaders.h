#pragma once

namespace tv::shaders {

/// The world shader's variants, compiled separately because the software rasterizer runs every branch of a
/// shader for every pixel: each variant carries only the code its draws need.
enum class WorldVariant { Mesh, MeshTextured, Stick, Ball, Unlit, UnlitTextured };
inline constexpr int kWorldVariantCount = 6;

/// The #define lines that select `variant` in the world shader sources.
const char* WorldDefines(WorldVariant variant);

/// World shader: instanced meshes and stick impostors with Lambert lighting (directional lights, then point
/// and spot lights), ambient and fog. Sources start after the #version line and the variant's defines.
extern const char* const kWorldVertex;
extern const char* const kWorldFragment;
/// UI shader: textured, tinted 2D triangles in pixels (complete sources).
extern const char* const kUiVertex;
extern const char* const kUiFragment;

inline constexpr int kMaxLights = 4;

}  // namespace tv::shaders
