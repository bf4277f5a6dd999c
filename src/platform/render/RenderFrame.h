#pragma once
#include <array>
#include <cassert>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/PrimitiveKind.h"
#include "platform/render/StickFigurePose.h"
#include "platform/render/UiItem.h"

namespace tv {

class Mesh;
class Sprite;
class Texture2D;

// Everything one frame shows, as plain data: the scene collector fills it from the components, tests and
// benchmarks fill it by hand. Pointers to meshes, sprites and textures must stay valid until Render returns.
// World space is the game's: +Y up, +Z forward, +X right. Colours are linear 0..1 RGBA.

/// Every layer; a camera with this mask draws everything.
inline constexpr std::uint32_t kAllLayers = 0xffffffffu;

enum class CameraClear : std::uint8_t { SolidColor, Skybox, DepthOnly, Nothing };

/// One camera's view. Cameras draw in ascending `depth`, each into its viewport.
struct CameraView {
  glm::mat4 view{1.0f};        ///< world -> view (OpenGL view space, looking down -Z)
  glm::mat4 projection{1.0f};  ///< view -> clip
  glm::vec3 position{0.0f};    ///< world position, for fog distance and billboards
  glm::vec4 viewport{0, 0, 1, 1};  ///< (x, y, width, height) in 0..1 of the target, origin bottom-left
  CameraClear clear = CameraClear::SolidColor;
  glm::vec4 clearColor{0.19f, 0.3f, 0.47f, 1.0f};  ///< also the sky colour for Skybox
  float depth = 0.0f;
  std::uint32_t cullingMask = kAllLayers;  ///< bit n set: draws objects on layer n
};

enum class LightType : std::uint8_t { Directional, Point, Spot };

struct FrameLight {
  LightType type = LightType::Directional;
  glm::vec3 position{0.0f};
  glm::vec3 direction{0, -1, 0};  ///< direction the light travels (a light's forward), unit length
  glm::vec3 color{1.0f};          ///< colour already multiplied by intensity
  float range = 10.0f;            ///< point and spot: reach in world units
  float spotAngle = 30.0f;        ///< spot: full cone angle in degrees
};

enum class FogMode : std::uint8_t { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

struct FogSettings {
  bool enabled = false;
  FogMode mode = FogMode::ExponentialSquared;
  glm::vec3 color{0.5f};
  float density = 0.01f;  ///< exponential modes, per world unit
  float start = 0.0f;     ///< linear: distance where fog begins
  float end = 300.0f;     ///< linear: distance where only fog remains
};

/// A solid of one of the shared kinds (Box .. Terrain).
struct MeshInstance {
  glm::mat4 model{1.0f};
  glm::vec4 color{1.0f};           ///< alpha below 1 draws blended after the opaque solids
  const Texture2D* texture = nullptr;  ///< null: plain colour
  glm::vec4 uvTransform{0, 0, 1, 1};   ///< (offset u, offset v, scale u, scale v)
  bool lit = true;
  std::uint32_t layer = 0;  ///< 0..31
};

/// A mesh of the game's own (trails, ground pieces); drawn double-sided with vertex colours.
struct CustomMeshInstance {
  const Mesh* mesh = nullptr;
  glm::mat4 model{1.0f};
  glm::vec4 color{1.0f};
  const Texture2D* texture = nullptr;
  glm::vec4 uvTransform{0, 0, 1, 1};
  bool lit = true;
  bool additive = false;  ///< glow effects add light instead of covering
  std::uint32_t layer = 0;
};

/// A stick figure: `model` places figure space (feet at the origin, facing +Z, about 2 units tall).
struct FigureInstance {
  glm::mat4 model{1.0f};
  glm::vec4 color{1.0f};
  glm::vec4 weaponColor{0.25f, 0.25f, 0.28f, 1.0f};
  /// The head's colour when it carries a mark; alpha 0: the body's colour.
  glm::vec4 markColor{0.0f};
  PoseKind pose = PoseKind::Idle;
  float phase = 0.0f;  ///< normalized time of the pose, 0..1 per cycle
  FigureWeapon weapon = FigureWeapon::None;
  FigureHat hat = FigureHat::None;
  std::uint32_t layer = 0;
};

/// A sprite in the world: a quad of the sprite's world size around its pivot, in the model's XY plane,
/// seen from -Z. Unlit, blended, in `sortingOrder` then back to front.
struct SpriteInstance {
  const Sprite* sprite = nullptr;  ///< null draws nothing
  glm::mat4 model{1.0f};
  glm::vec4 color{1.0f};
  bool flipX = false;
  bool flipY = false;
  int sortingOrder = 0;
  std::uint32_t layer = 0;
};

/// A camera-facing ribbon through world points (line and trail renderers). `widths` and `colors` have one
/// entry (used for all points) or one per point; a polyline with fewer than two points draws nothing.
struct Polyline {
  std::vector<glm::vec3> points;
  std::vector<float> widths{0.1f};
  std::vector<glm::vec4> colors{glm::vec4(1.0f)};
  bool loop = false;
  bool additive = false;
  std::uint32_t layer = 0;
};

struct Particle {
  glm::vec3 position{0.0f};
  float size = 0.1f;  ///< world units, full width
  glm::vec4 color{1.0f};
  float rotation = 0.0f;  ///< degrees about the view axis
};

/// Camera-facing particles of one system. Texture null: a soft round dot.
struct ParticleBatch {
  std::vector<Particle> particles;
  const Texture2D* texture = nullptr;
  bool additive = false;
  std::uint32_t layer = 0;
};

struct RenderFrame {
  std::vector<CameraView> cameras;
  glm::vec3 ambient{0.2f};  ///< ambient light colour times intensity
  FogSettings fog;
  std::vector<FrameLight> lights;  ///< the first four count

  std::array<std::vector<MeshInstance>, kSolidKindCount> solids;
  std::vector<CustomMeshInstance> meshes;
  std::vector<FigureInstance> figures;
  std::vector<SpriteInstance> sprites;
  std::vector<Polyline> lines;
  std::vector<ParticleBatch> particles;
  std::vector<UiItem> ui;  ///< drawn after every camera, in list order

  /// The list of a solid kind (Box .. Terrain); asserts for StickFigure and Mesh.
  std::vector<MeshInstance>& Solids(PrimitiveKind kind) {
    assert(static_cast<std::size_t>(kind) < kSolidKindCount && "RenderFrame::Solids: not a solid kind");
    return solids[static_cast<std::size_t>(kind)];
  }
  const std::vector<MeshInstance>& Solids(PrimitiveKind kind) const {
    assert(static_cast<std::size_t>(kind) < kSolidKindCount && "RenderFrame::Solids: not a solid kind");
    return solids[static_cast<std::size_t>(kind)];
  }
  /// Empties every list, keeping their storage for the next frame.
  void Clear();
};

}  // namespace tv
