#pragma once
#include <array>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/GlObjects.h"
#include "platform/render/GpuMesh.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/RenderStats.h"
#include "platform/render/Shaders.h"

namespace tv {

class TextureCache;

/// Draws one camera's view of the world: opaque solids and posed figures instanced (one draw call per
/// primitive kind and texture), then blended solids and custom meshes far to near, sprites by sorting order,
/// ribbons and particles.
class WorldPass {
 public:
  explicit WorldPass(TextureCache& textures);
  bool ok() const;
  /// Draws into the bound framebuffer, inside the viewport already set for the camera.
  void Draw(const RenderFrame& frame, const CameraView& camera, RenderStats& stats);
  void EndFrame() { meshes_.EndFrame(); }

 private:
  using Variant = shaders::WorldVariant;
  enum class Blend { Opaque, Alpha, Additive };
  struct DrawKey {  // how a run of instances is drawn
    const GpuMesh* mesh;
    GLuint texture;
    Variant variant;
    Blend blend;
    int cull;  // none, back or front faces culled
    bool operator==(const DrawKey&) const = default;
  };
  struct Range {
    DrawKey draw;
    std::size_t first, count;
    std::size_t firstIndex = 0, indexCount = SIZE_MAX;  // a slice of the mesh (the shared blended batch)
  };
  struct Pending {  // a blended item waiting for its sort: `order` ascending, then far to near
    float distanceSq;
    int order;
    GpuInstance instance;
    DrawKey draw;
    std::size_t batchFirst = 0, batchCount = 0;  // its triangles in batchSource_, when batched
  };
  struct Program {
    gl::Program program;
    GLint viewProjection = -1, ambient = -1, cameraPosition = -1, directionalCount = -1, lightCount = -1,
          lightPosition = -1, lightDirection = -1, lightColor = -1, fogMode = -1, fogParams = -1, fogColor = -1,
          texture = -1;
  };

  struct FigureVertex {  // one corner of a stick or ball impostor
    glm::vec3 from;
    glm::vec3 to;
    glm::vec4 corner;  // across, along, radius
    glm::vec4 color;
  };

  void CollectOpaque(const RenderFrame& frame, const CameraView& camera);
  void CollectFigures(const RenderFrame& frame, const CameraView& camera);
  void DrawFigures(const RenderFrame& frame, const CameraView& camera, RenderStats& stats);
  void CollectBlended(const RenderFrame& frame, const CameraView& camera);
  void BuildRibbons(const RenderFrame& frame, const CameraView& camera);
  void Push(std::vector<Range>& ranges, const DrawKey& draw, const GpuInstance& instance);
  void Batch(const CustomMeshInstance& c, glm::vec3 eye, const DrawKey& draw);
  void PushBatched(const Pending& p);
  void FlushPending();
  void SetUniforms(const Program& program, const RenderFrame& frame, const CameraView& camera);
  void DrawRanges(const std::vector<Range>& ranges, const RenderFrame& frame, const CameraView& camera,
                  RenderStats& stats);

  TextureCache& textures_;
  std::array<Program, shaders::kWorldVariantCount> programs_;
  std::array<GpuMesh, kSolidKindCount> solids_;
  gl::VertexArray figureVao_;
  gl::Buffer figureVbo_, figureIbo_;
  std::size_t figureQuadCapacity_ = 0;
  std::vector<FigureVertex> figureVertices_, ballVertices_;
  GpuMesh ribbons_[2];  // alpha-blended, additive
  // Small blended meshes (trails) baked into world space and drawn from one buffer streamed per camera:
  // neighbours in the far-to-near order that share a material become one draw.
  GpuMesh batch_;
  std::vector<GpuVertex> batchVertices_;
  std::vector<std::uint32_t> batchSource_, batchIndices_;
  std::vector<GpuVertex> flatVertices_;
  std::vector<std::uint32_t> flatIndices_;
  MeshCache meshes_;
  gl::Buffer instanceBuffer_;
  std::vector<GpuInstance> instances_;
  std::vector<Range> opaque_, blended_;
  std::vector<Pending> pending_;
  std::vector<std::size_t> order_;
  std::vector<glm::vec3> points_;
  std::vector<GpuVertex> ribbonVertices_[2];
  std::vector<std::uint32_t> ribbonIndices_[2];
};

}  // namespace tv
