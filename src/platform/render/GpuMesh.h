#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/GlObjects.h"

namespace tv {

class Mesh;

/// Vertex layout of every world mesh (attributes 0..3).
struct GpuVertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec2 uv;
  glm::vec4 color;
};

/// Per-instance data of the world shader (attributes 4..10).
struct GpuInstance {
  glm::mat4 model;
  glm::vec4 color;
  glm::vec4 uvTransform;  ///< offset.xy, scale.zw
  glm::vec4 params;       ///< x: lit, y: fogged
};

/// One mesh on the GPU: vertex and index buffers and the vertex array that reads them.
class GpuMesh {
 public:
  GpuMesh();
  /// Replaces the contents; `stream` marks data rewritten every frame (lines).
  void Upload(const std::vector<GpuVertex>& vertices, const std::vector<std::uint32_t>& indices, bool stream);
  /// Draws `instanceCount` instances read from `instanceBuffer` starting at instance `firstInstance`; each
  /// instance draws `indexCount` indices from `firstIndex` (all of them by default).
  void DrawInstanced(GLuint instanceBuffer, std::size_t firstInstance, std::size_t instanceCount,
                     std::size_t firstIndex = 0, std::size_t indexCount = SIZE_MAX) const;
  std::size_t indexCount() const { return indexCount_; }

 private:
  gl::VertexArray vao_;
  gl::Buffer vbo_, ibo_;
  std::size_t indexCount_ = 0;
};

/// GPU copies of meshes, keyed by Mesh::id(), re-uploaded when the version changes and dropped when a mesh
/// has not been drawn for a few seconds (its owner is gone).
class MeshCache {
 public:
  const GpuMesh& Get(const Mesh& mesh);
  /// Ends a frame: forgets meshes unused for `maxIdleFrames` frames.
  void EndFrame(std::uint64_t maxIdleFrames = 300);
  std::size_t size() const { return entries_.size(); }

  /// Flattens a mesh into the GPU layout (missing normals computed, bad indices dropped).
  static void Flatten(const Mesh& mesh, std::vector<GpuVertex>& vertices, std::vector<std::uint32_t>& indices);

 private:
  struct Entry {
    GpuMesh gpu;
    std::uint32_t version = 0;
    std::uint64_t lastUsed = 0;
  };
  std::map<std::uint64_t, Entry> entries_;
  std::uint64_t frame_ = 0;
  std::vector<GpuVertex> scratchVertices_;
  std::vector<std::uint32_t> scratchIndices_;
};

}  // namespace tv
