#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace tv {

/// Triangle geometry in object space. Triangles wind so that cross(b - a, c - a) points out of the front face.
/// Missing normals, uvs or colours read as computed normals, (0, 0) and white. The renderer keeps a GPU copy
/// keyed by `id()` and uploads again when `version()` changes; share meshes with std::shared_ptr.
class Mesh {
 public:
  explicit Mesh(std::string name = {});
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh& other);

  const std::string& name() const { return name_; }
  const std::vector<glm::vec3>& vertices() const { return vertices_; }
  const std::vector<glm::vec3>& normals() const { return normals_; }
  const std::vector<glm::vec2>& uv() const { return uv_; }
  const std::vector<glm::vec4>& colors() const { return colors_; }
  /// Indices into vertices, three per triangle.
  const std::vector<std::uint32_t>& triangles() const { return triangles_; }
  int vertexCount() const { return static_cast<int>(vertices_.size()); }

  void SetVertices(std::vector<glm::vec3> v);
  void SetNormals(std::vector<glm::vec3> n);
  void SetUV(std::vector<glm::vec2> uv);
  void SetColors(std::vector<glm::vec4> colors);
  /// Indices past the vertex count are dropped at upload (with one log line), never read.
  void SetTriangles(std::vector<std::uint32_t> indices);
  /// Area-weighted vertex normals from the triangles.
  void RecalculateNormals();
  void Clear();

  std::uint64_t id() const { return id_; }
  std::uint32_t version() const { return version_; }

 private:
  std::string name_;
  std::vector<glm::vec3> vertices_;
  std::vector<glm::vec3> normals_;
  std::vector<glm::vec2> uv_;
  std::vector<glm::vec4> colors_;
  std::vector<std::uint32_t> triangles_;
  std::uint64_t id_;
  std::uint32_t version_ = 1;
};

}  // namespace tv
