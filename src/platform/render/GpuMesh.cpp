/*
 * Keeps GPU copies of meshes and draws them instanced. MeshCache::Get compares a mesh's version
 * with the one last uploaded and, when they differ, flattens the mesh into scratch arrays and
 * uploads them to its GpuMesh. DrawInstanced then combines that mesh with a caller's buffer of
 * GpuInstance records. EndFrame advances the frame counter that Get stamps on entries and erases
 * those idle for too long, so both need the GL context current.
 */
#include "platform/render/GpuMesh.h"

#include <algorithm>
#include <cstddef>

#include <glm/geometric.hpp>

#include "platform/render/Mesh.h"
#include "platform/render/RenderLog.h"

namespace tv {

GpuMesh::GpuMesh() : vao_(gl::MakeVertexArray()), vbo_(gl::MakeBuffer()), ibo_(gl::MakeBuffer()) {
  glBindVertexArray(vao_.get());
  glBindBuffer(GL_ARRAY_BUFFER, vbo_.get());
  // The index buffer binding is stored in the vertex array, so Upload and DrawInstanced get it
  // back by binding the vertex array alone.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_.get());
  const GLsizei stride = sizeof(GpuVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, color)));
  // Attributes 4 to 7 are the model matrix columns, 8 the colour, 9 the uv transform and 10 the
  // params. Divisor 1 advances them once per instance; their pointers are set in DrawInstanced,
  // since the instance buffer is known only there.
  for (GLuint a = 4; a <= 10; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  glBindVertexArray(0);
}

void GpuMesh::Upload(const std::vector<GpuVertex>& vertices, const std::vector<std::uint32_t>& indices,
                     bool stream) {
  const GLenum usage = stream ? GL_STREAM_DRAW : GL_STATIC_DRAW;
  glBindVertexArray(vao_.get());
  // Unlike the index buffer, GL_ARRAY_BUFFER is not part of the vertex array's state and must be
  // bound again before it is filled.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_.get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)), vertices.data(),
               usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
               indices.data(), usage);
  glBindVertexArray(0);
  indexCount_ = indices.size();
}

void GpuMesh::DrawInstanced(GLuint instanceBuffer, std::size_t firstInstance, std::size_t instanceCount,
                            std::size_t firstIndex, std::size_t indexCount) const {
  if (firstIndex >= indexCount_) return;
  // Cuts the range to what the mesh holds; the check above keeps the subtraction from wrapping.
  // With 36 indices, firstIndex 30 and the default count, 6 are drawn.
  indexCount = std::min(indexCount, indexCount_ - firstIndex);
  if (indexCount == 0 || instanceCount == 0) return;
  glBindVertexArray(vao_.get());
  // glVertexAttribPointer records the buffer bound at the time of the call, so this must come
  // before the pointers below.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  // GL 3.3 has no base instance: point the per-instance attributes at the first instance instead.
  const std::size_t base = firstInstance * sizeof(GpuInstance);
  const GLsizei stride = sizeof(GpuInstance);
  // A matrix attribute takes one slot per column. GpuInstance is 112 bytes, so with firstInstance
  // 3 the base is 336 and column 2 starts at byte 368.
  for (GLuint column = 0; column < 4; ++column) {
    glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(GpuInstance, model) + column * sizeof(glm::vec4)));
  }
  glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(GpuInstance, color)));
  glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(base + offsetof(GpuInstance, uvTransform)));
  glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(GpuInstance, params)));
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                          reinterpret_cast<void*>(firstIndex * sizeof(std::uint32_t)),
                          static_cast<GLsizei>(instanceCount));
  glBindVertexArray(0);
}

void MeshCache::Flatten(const Mesh& mesh, std::vector<GpuVertex>& vertices, std::vector<std::uint32_t>& indices) {
  const auto& v = mesh.vertices();
  const auto& n = mesh.normals();
  const auto& uv = mesh.uv();
  const auto& c = mesh.colors();
  const auto& t = mesh.triangles();
  vertices.resize(v.size());
  // Vertices beyond the end of a shorter uv or colour array get uv (0, 0) and white. Normals start
  // at zero because the fallback below adds into them.
  for (std::size_t i = 0; i < v.size(); ++i) {
    vertices[i] = GpuVertex{v[i], glm::vec3(0.0f), i < uv.size() ? uv[i] : glm::vec2(0.0f),
                            i < c.size() ? c[i] : glm::vec4(1.0f)};
  }
  indices.clear();
  bool dropped = false;
  // Leftover indices that do not fill a triangle are ignored: 7 indices give two triangles.
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    if (t[i] >= v.size() || t[i + 1] >= v.size() || t[i + 2] >= v.size()) {
      dropped = true;
      continue;
    }
    indices.insert(indices.end(), {t[i], t[i + 1], t[i + 2]});
  }
  if (dropped) LogRenderError("mesh '" + mesh.name() + "' has triangle indices past its vertices; dropped");
  // The mesh's own normals count only when there is one per vertex; otherwise they are all
  // computed from the triangles.
  if (n.size() == v.size()) {
    for (std::size_t i = 0; i < v.size(); ++i) vertices[i].normal = n[i];
    return;
  }
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    GpuVertex& a = vertices[indices[i]];
    GpuVertex& b = vertices[indices[i + 1]];
    GpuVertex& cc = vertices[indices[i + 2]];
    // Left unnormalised on purpose of the sum: the length is twice the triangle's area, so larger
    // faces weigh more in a shared vertex's normal.
    const glm::vec3 face = glm::cross(b.position - a.position, cc.position - a.position);
    a.normal += face;
    b.normal += face;
    cc.normal += face;
  }
  for (auto& vert : vertices) {
    const float len = glm::length(vert.normal);
    // A vertex that no triangle uses, or whose faces cancel out, has no direction to normalise; it
    // gets straight up instead of a division by zero.
    vert.normal = len > 1e-12f ? vert.normal / len : glm::vec3(0, 1, 0);
  }
}

// The returned reference stays valid while other meshes are added, since map entries do not move,
// but only until EndFrame erases the entry.
const GpuMesh& MeshCache::Get(const Mesh& mesh) {
  Entry& entry = entries_[mesh.id()];
  entry.lastUsed = frame_;
  if (entry.version != mesh.version()) {
    Flatten(mesh, scratchVertices_, scratchIndices_);
    // A new entry has version 0, so the first upload is static; a mesh that changes after that is
    // uploaded as stream data.
    entry.gpu.Upload(scratchVertices_, scratchIndices_, entry.version != 0);
    entry.version = mesh.version();
  }
  return entry.gpu;
}

void MeshCache::EndFrame(std::uint64_t maxIdleFrames) {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // With a limit of 300, a mesh last used in frame 10 goes when the counter reaches 311. Erasing
    // the entry deletes its GL objects.
    if (frame_ - it->second.lastUsed > maxIdleFrames) it = entries_.erase(it);
    else ++it;
  }
}

}  // namespace tv
