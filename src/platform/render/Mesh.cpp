/*
 * Holds a mesh's geometry in main memory and marks each change by raising a version number.
 * MeshCache finds its GPU copy by id and uploads again when the version differs, so any new method
 * that alters the arrays must raise the version too, or the old shape stays on screen.
 */
#include "platform/render/Mesh.h"

#include <atomic>

#include <glm/geometric.hpp>

namespace tv {
namespace {
// Atomic, so meshes created on different threads still get different ids.
std::atomic<std::uint64_t> nextMeshId{1};
}

Mesh::Mesh(std::string name) : name_(std::move(name)), id_(nextMeshId++) {}

// A copy is a new mesh: it gets its own id so the two GPU copies never alias.
Mesh::Mesh(const Mesh& o)
    : name_(o.name_), vertices_(o.vertices_), normals_(o.normals_), uv_(o.uv_), colors_(o.colors_),
      triangles_(o.triangles_), id_(nextMeshId++) {}

// The target keeps its own id; the raised version is what makes its GPU copy refresh.
Mesh& Mesh::operator=(const Mesh& o) {
  if (this == &o) return *this;
  name_ = o.name_;
  vertices_ = o.vertices_;
  normals_ = o.normals_;
  uv_ = o.uv_;
  colors_ = o.colors_;
  triangles_ = o.triangles_;
  ++version_;
  return *this;
}

// The setters do not compare array lengths or check indices, so the arrays may be set in any
// order; MeshCache::Flatten copes with mismatches when uploading.
void Mesh::SetVertices(std::vector<glm::vec3> v) { vertices_ = std::move(v); ++version_; }
void Mesh::SetNormals(std::vector<glm::vec3> n) { normals_ = std::move(n); ++version_; }
void Mesh::SetUV(std::vector<glm::vec2> uv) { uv_ = std::move(uv); ++version_; }
void Mesh::SetColors(std::vector<glm::vec4> colors) { colors_ = std::move(colors); ++version_; }
void Mesh::SetTriangles(std::vector<std::uint32_t> indices) { triangles_ = std::move(indices); ++version_; }

// Replaces any normals set before, and has to be called again after the vertices or triangles
// change. Triangles with an index out of range are skipped.
void Mesh::RecalculateNormals() {
  normals_.assign(vertices_.size(), glm::vec3(0.0f));
  for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
    const std::uint32_t a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
    if (a >= vertices_.size() || b >= vertices_.size() || c >= vertices_.size()) continue;
    // Its length grows with the triangle's area, so big faces dominate the average.
    const glm::vec3 n = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
    normals_[a] += n;
    normals_[b] += n;
    normals_[c] += n;
  }
  for (auto& n : normals_) {
    const float len = glm::length(n);
    // Vertices without a usable triangle point straight up, which avoids dividing by zero.
    n = len > 1e-12f ? n / len : glm::vec3(0, 1, 0);
  }
  ++version_;
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  colors_.clear();
  triangles_.clear();
  ++version_;
}

}  // namespace tv
