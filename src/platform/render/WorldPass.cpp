/*
 * Turns one camera's view of a RenderFrame into GL draw calls in two stages. Draw first collects
 * on the CPU: solids, custom meshes, sprites, ribbons and particles append records to one shared
 * instance array, while ranges in the opaque or blended list say which mesh and state draw which
 * records. It then uploads that array once and walks the ranges in order. Blended meshes and
 * sprites wait in pending_ until sorted, so CollectOpaque has to run before CollectBlended, which
 * flushes them. Figures skip the instance array and go through a quad buffer of their own.
 */
#include "platform/render/WorldPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <tuple>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "platform/render/Mesh.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteShapes.h"
#include "platform/render/TextureCache.h"

namespace tv {
namespace {

constexpr int kCullNone = 0, kCullBack = 1, kCullFront = 2;
// Blended meshes up to this size are baked into the shared batch; bigger ones stay cached on the GPU.
constexpr std::size_t kBatchMaxVertices = 4096;

// The layer number wraps at 32, which keeps the shift inside the width of the mask: layer 33 tests
// bit 1.
bool OnLayer(std::uint32_t mask, std::uint32_t layer) { return ((mask >> (layer & 31u)) & 1u) != 0; }

// Converts corner form (min, max) to offset and size, the form Batch also reads: (0.25, 0.5, 0.75,
// 1) becomes (0.25, 0.5, 0.5, 0.5).
glm::vec4 UvTransformOf(const Sprite& sprite) {
  const glm::vec4 r = sprite.uvRect();
  return glm::vec4(r.x, r.y, r.z - r.x, r.w - r.y);
}

using shaders::WorldVariant;

// The last vector carries switches as floats: y is 1 for fogged items and z is 1 for additive
// ones.
GpuInstance Instance(const glm::mat4& model, glm::vec4 color, glm::vec4 uv, bool fogged, bool additive) {
  return GpuInstance{model, color, uv, glm::vec4(0.0f, fogged ? 1.0f : 0.0f, additive ? 1.0f : 0.0f, 0.0f)};
}

WorldVariant MeshVariant(bool lit, bool textured) {
  if (lit) return textured ? WorldVariant::MeshTextured : WorldVariant::Mesh;
  return textured ? WorldVariant::UnlitTextured : WorldVariant::Unlit;
}

// A negative determinant means the matrix reflects, as scale (-1, 1, 1) does. That reverses the
// triangle winding on screen, so callers cull front faces instead of back faces.
bool Mirrored(const glm::mat4& model) { return glm::determinant(glm::mat3(model)) < 0.0f; }

// Squared distance sorts the same as distance and saves the root. It is measured to the model's
// origin, so a large mesh sorts by that point and not by its nearest surface.
float DistanceSq(const glm::mat4& model, glm::vec3 eye) {
  const glm::vec3 d = glm::vec3(model[3]) - eye;
  return glm::dot(d, d);
}

}  // namespace

WorldPass::WorldPass(TextureCache& textures) : textures_(textures), instanceBuffer_(gl::MakeBuffer()) {
  for (int v = 0; v < shaders::kWorldVariantCount; ++v) {
    // GLSL wants the version directive first, so the defines go between it and the shared source.
    // Each variant is the same source compiled with different defines.
    const std::string prefix = std::string("#version 330 core\n") + shaders::WorldDefines(static_cast<Variant>(v));
    Program& p = programs_[v];
    p.program = gl::BuildProgram("world variant " + std::to_string(v), prefix + shaders::kWorldVertex,
                                 prefix + shaders::kWorldFragment);
    // A variant that fails to build keeps its locations at -1 and makes ok() false, and Draw then
    // returns before touching any program.
    if (!p.program) continue;
    const GLuint id = p.program.get();
    // A uniform that a variant does not use gets location -1, which glUniform calls ignore.
    // SetUniforms can therefore write the full set for each variant.
    p.viewProjection = glGetUniformLocation(id, "uViewProjection");
    p.ambient = glGetUniformLocation(id, "uAmbient");
    p.cameraPosition = glGetUniformLocation(id, "uCameraPosition");
    p.directionalCount = glGetUniformLocation(id, "uDirectionalCount");
    p.lightCount = glGetUniformLocation(id, "uLightCount");
    p.lightPosition = glGetUniformLocation(id, "uLightPosition");
    p.lightDirection = glGetUniformLocation(id, "uLightDirection");
    p.lightColor = glGetUniformLocation(id, "uLightColor");
    p.fogMode = glGetUniformLocation(id, "uFogMode");
    p.fogParams = glGetUniformLocation(id, "uFogParams");
    p.fogColor = glGetUniformLocation(id, "uFogColor");
    p.texture = glGetUniformLocation(id, "uTexture");
  }
  std::vector<GpuVertex> v;
  std::vector<std::uint32_t> i;
  // Each solid is stored at the index of its PrimitiveKind; CollectBlended relies on this to find
  // the quad.
  for (std::size_t k = 0; k < kSolidKindCount; ++k) {
    MeshCache::Flatten(PrimitiveMeshes::Get(static_cast<PrimitiveKind>(k)), v, i);
    solids_[k].Upload(v, i, false);
  }

  figureVao_ = gl::MakeVertexArray();
  figureVbo_ = gl::MakeBuffer();
  figureIbo_ = gl::MakeBuffer();
  // The vertex array object records the index buffer binding and the attribute layout, so
  // DrawFigures only has to bind it before filling or using the index buffer.
  glBindVertexArray(figureVao_.get());
  glBindBuffer(GL_ARRAY_BUFFER, figureVbo_.get());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, figureIbo_.get());
  const GLsizei stride = sizeof(FigureVertex);
  // Offsets and sizes are listed by attribute location, 0 to 3, and must stay in step with
  // FigureVertex and the shader inputs.
  const std::size_t offsets[4] = {offsetof(FigureVertex, from), offsetof(FigureVertex, to),
                                  offsetof(FigureVertex, corner), offsetof(FigureVertex, color)};
  const GLint sizes[4] = {3, 3, 4, 4};
  for (GLuint a = 0; a < 4; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsets[a]));
  }
  glBindVertexArray(0);
}

bool WorldPass::ok() const {
  return std::all_of(programs_.begin(), programs_.end(), [](const Program& p) { return static_cast<bool>(p.program); });
}

// Adds the instance and either lengthens the last range or opens a new one. Both lists share one
// instance array, so an equal key is not enough: the last range must also end right before the new
// record. A range with first 4 and count 3 covers 4 to 6 and can only take record 7.
void WorldPass::Push(std::vector<Range>& ranges, const DrawKey& draw, const GpuInstance& instance) {
  instances_.push_back(instance);
  if (!ranges.empty()) {
    Range& last = ranges.back();
    if (last.draw == draw && last.first + last.count == instances_.size() - 1) {
      ++last.count;
      return;
    }
  }
  ranges.push_back(Range{draw, instances_.size() - 1, 1});
}

// Solids are handled kind by kind and custom meshes after them. Opaque items become ranges at
// once, while blended ones are put aside in pending_ for the distance sort.
void WorldPass::CollectOpaque(const RenderFrame& frame, const CameraView& camera) {
  const std::uint32_t mask = camera.cullingMask;
  const GLuint white = textures_.Get(nullptr);
  for (std::size_t k = 0; k < kSolidKindCount; ++k) {
    const auto& list = frame.solids[k];
    order_.clear();
    // Stays false while the visible opaque items are all untextured, lit and unmirrored. They then
    // share one key already, and the sort can be skipped.
    bool sortNeeded = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const MeshInstance& m = list[i];
      if (!OnLayer(mask, m.layer)) continue;
      // Alpha from 0.999 up counts as opaque, which absorbs small rounding in the tint.
      if (m.color.a < 0.999f) {
        const DrawKey draw{&solids_[k], m.texture ? textures_.Get(m.texture) : white,
                        MeshVariant(m.lit, m.texture != nullptr), Blend::Alpha,
                        Mirrored(m.model) ? kCullFront : kCullBack};
        pending_.push_back(Pending{DistanceSq(m.model, camera.position), 0,
                                   Instance(m.model, m.color, m.uvTransform, true, false), draw});
        continue;
      }
      order_.push_back(i);
      sortNeeded |= m.texture != nullptr || !m.lit || Mirrored(m.model);
    }
    if (sortNeeded) {  // group by texture, lighting and mirroring so each group is one draw
      // The key covers what varies in DrawKey within one kind, so equal keys end up side by side
      // and Push merges them. Untextured items use id 0. The stable sort keeps frame order inside
      // a group.
      const auto keyOf = [&list](std::size_t i) {
        const MeshInstance& m = list[i];
        return std::tuple(m.texture ? m.texture->id() : std::uint64_t{0}, !m.lit, Mirrored(m.model));
      };
      std::stable_sort(order_.begin(), order_.end(),
                       [&keyOf](std::size_t a, std::size_t b) { return keyOf(a) < keyOf(b); });
    }
    for (std::size_t i : order_) {
      const MeshInstance& m = list[i];
      const DrawKey draw{&solids_[k], m.texture ? textures_.Get(m.texture) : white,
                      MeshVariant(m.lit, m.texture != nullptr), Blend::Opaque,
                      Mirrored(m.model) ? kCullFront : kCullBack};
      Push(opaque_, draw, Instance(m.model, m.color, m.uvTransform, true, false));
    }
  }

  for (const CustomMeshInstance& c : frame.meshes) {
    if (!c.mesh || c.mesh->vertexCount() == 0 || !OnLayer(mask, c.layer)) continue;
    // A mesh with vertex colours is treated as blended even under an opaque tint, because the
    // alpha of those colours is not looked at here.
    const bool blended = c.additive || c.color.a < 0.999f || !c.mesh->colors().empty();
    const GLuint texture = c.texture ? textures_.Get(c.texture) : white;
    const Variant variant = MeshVariant(c.lit, c.texture != nullptr);
    const Blend blend = c.additive ? Blend::Additive : (blended ? Blend::Alpha : Blend::Opaque);
    // The limit is inclusive: a blended mesh of 4096 vertices is baked into the batch, and one of
    // 4097 is drawn from the mesh cache as its own instance.
    if (blended && static_cast<std::size_t>(c.mesh->vertexCount()) <= kBatchMaxVertices) {
      Batch(c, camera.position, DrawKey{&batch_, texture, variant, blend, kCullNone});
      continue;
    }
    // The key holds this address until DrawRanges uses it, so the cache entry must stay in place
    // while the camera is collected and drawn.
    const DrawKey draw{&meshes_.Get(*c.mesh), texture, variant, blend, kCullNone};
    const GpuInstance inst = Instance(c.model, c.color, c.uvTransform, true, c.additive);
    if (blended) pending_.push_back(Pending{DistanceSq(c.model, camera.position), 0, inst, draw});
    else Push(opaque_, draw, inst);
  }
}

// Appends the mesh in world space to the shared vertices and its indices to batchSource_, in
// collection order. PushBatched later copies the indices in sorted order, so only indices are
// rearranged and vertices never move.
void WorldPass::Batch(const CustomMeshInstance& c, glm::vec3 eye, const DrawKey& draw) {
  MeshCache::Flatten(*c.mesh, flatVertices_, flatIndices_);
  // Queuing an empty mesh would also give it batchCount 0, which FlushPending takes as the mark of
  // an item that is not batched.
  if (flatIndices_.empty()) return;  // nothing to draw
  // Bake what the instance would add in the shader: placement, tint and uv transform.
  const glm::mat3 turn(c.model);
  // Indices are local to the mesh and are shifted by the vertices already there: with 12 in the
  // batch, index 2 becomes 14.
  const auto base = static_cast<std::uint32_t>(batchVertices_.size());
  for (const GpuVertex& v : flatVertices_) {
    batchVertices_.push_back(GpuVertex{glm::vec3(c.model * glm::vec4(v.position, 1.0f)), turn * v.normal,
                                       glm::vec2(c.uvTransform) + v.uv * glm::vec2(c.uvTransform.z, c.uvTransform.w),
                                       v.color * c.color});
  }
  const std::size_t first = batchSource_.size();
  for (std::uint32_t i : flatIndices_) batchSource_.push_back(base + i);
  // The vertices already carry placement, tint and uv, so the instance is neutral except for its
  // fog and additive flags. Additive follows the blend mode in the key, so items with equal keys
  // have equal instances and one can serve a merged run.
  pending_.push_back(Pending{DistanceSq(c.model, eye), 0,
                             Instance(glm::mat4(1.0f), glm::vec4(1.0f), glm::vec4(0, 0, 1, 1), true, c.additive), draw,
                             first, flatIndices_.size()});
}

// Copies the item's indices to the end of batchIndices_, which thus ends up in drawing order. If
// the previous range has the same key and ends exactly there, it simply grows: 36 indices from 0
// followed by 18 become one slice of 54.
void WorldPass::PushBatched(const Pending& p) {
  const std::size_t at = batchIndices_.size();
  batchIndices_.insert(batchIndices_.end(), batchSource_.begin() + static_cast<std::ptrdiff_t>(p.batchFirst),
                       batchSource_.begin() + static_cast<std::ptrdiff_t>(p.batchFirst + p.batchCount));
  if (!blended_.empty()) {
    Range& last = blended_.back();
    // SIZE_MAX marks a range that draws a whole mesh; such a range has no slice to extend.
    if (last.draw == p.draw && last.indexCount != SIZE_MAX && last.firstIndex + last.indexCount == at) {
      last.indexCount += p.batchCount;
      return;
    }
  }
  // Only a new slice adds an instance record; items merged above reuse the one from the start of
  // the run.
  instances_.push_back(p.instance);
  blended_.push_back(Range{p.draw, instances_.size() - 1, 1, at, p.batchCount});
}

// Builds quads on the CPU only; DrawFigures uploads them. The four corners of a stick share both
// end points and differ in across (-1 or 1) and along (0 or 1). A head is a quad whose two end
// points coincide.
void WorldPass::CollectFigures(const RenderFrame& frame, const CameraView& camera) {
  figureVertices_.clear();
  ballVertices_.clear();
  for (const FigureInstance& f : frame.figures) {
    if (!OnLayer(camera.cullingMask, f.layer)) continue;
    const FigurePose pose = EvaluatePose(f.pose, f.phase, f.weapon, f.hat);
    // Scale is read from the model's x axis alone, so radii are right only under uniform scaling:
    // with scale 2, a radius of 0.1 becomes 0.2.
    const float scale = glm::length(glm::vec3(f.model[0]));
    for (int s = 0; s < pose.segmentCount; ++s) {
      const FigureSegment& seg = pose.segments[s];
      const glm::vec3 from(f.model * glm::vec4(seg.a, 1.0f)), to(f.model * glm::vec4(seg.b, 1.0f));
      const float r = seg.radius * scale;
      const glm::vec4 color = seg.weapon ? f.weaponColor : f.color;
      figureVertices_.insert(figureVertices_.end(), {FigureVertex{from, to, {-1, 0, r, 0}, color},
                                                     FigureVertex{from, to, {1, 0, r, 0}, color},
                                                     FigureVertex{from, to, {1, 1, r, 0}, color},
                                                     FigureVertex{from, to, {-1, 1, r, 0}, color}});
    }
    const glm::vec3 centre(f.model * glm::vec4(pose.headCentre, 1.0f));
    const float r = pose.headRadius * scale;
    // A mark colour with zero alpha means no mark, and the head takes the body colour.
    const glm::vec4 head = f.markColor.a > 0.0f ? f.markColor : f.color;
    ballVertices_.insert(ballVertices_.end(), {FigureVertex{centre, centre, {-1, -1, r, 0}, head},
                                               FigureVertex{centre, centre, {1, -1, r, 0}, head},
                                               FigureVertex{centre, centre, {1, 1, r, 0}, head},
                                               FigureVertex{centre, centre, {-1, 1, r, 0}, head}});
  }
}

void WorldPass::DrawFigures(const RenderFrame& frame, const CameraView& camera, RenderStats& stats) {
  const std::size_t sticks = figureVertices_.size() / 4, balls = ballVertices_.size() / 4;
  if (sticks + balls == 0) return;
  // Balls go behind the sticks so that one upload serves both draws. The counts were taken above
  // because figureVertices_ holds both kinds from here until the next CollectFigures.
  figureVertices_.insert(figureVertices_.end(), ballVertices_.begin(), ballVertices_.end());
  glBindVertexArray(figureVao_.get());
  glBindBuffer(GL_ARRAY_BUFFER, figureVbo_.get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(figureVertices_.size() * sizeof(FigureVertex)),
               figureVertices_.data(), GL_STREAM_DRAW);
  if (sticks + balls > figureQuadCapacity_) {  // the quad index pattern only ever grows
    // Growth at least doubles, which keeps rebuilds rare: from 100 quads, a need for 120 gives 200
    // and a need for 250 gives 250.
    figureQuadCapacity_ = std::max<std::size_t>(sticks + balls, figureQuadCapacity_ * 2);
    std::vector<std::uint32_t> indices;
    indices.reserve(figureQuadCapacity_ * 6);
    for (std::uint32_t q = 0; q < figureQuadCapacity_; ++q) {
      // Each quad owns four vertices in a row: quad 3 starts at 12 and gives triangles 12, 14, 13
      // and 12, 15, 14.
      const std::uint32_t b = q * 4;
      indices.insert(indices.end(), {b, b + 2, b + 1, b, b + 3, b + 2});
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
  }
  // Culling and blending are set outright because DrawRanges leaves them as its last range needed.
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glBindTexture(GL_TEXTURE_2D, textures_.Get(nullptr));
  const std::pair<Variant, std::size_t> parts[2] = {{Variant::Stick, 0}, {Variant::Ball, sticks}};
  for (int i = 0; i < 2; ++i) {
    const std::size_t count = i == 0 ? sticks : balls;
    if (count == 0) continue;
    const Program& p = programs_[static_cast<int>(parts[i].first)];
    glUseProgram(p.program.get());
    SetUniforms(p, frame, camera);
    // The last argument is a byte offset into the index buffer: after 10 sticks the balls start at
    // 10 * 6 * 4 = 240.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(parts[i].second * 6 * sizeof(std::uint32_t)));
    ++stats.drawCalls;
    stats.instances += static_cast<int>(count);
  }
  glBindVertexArray(0);
}

// Sorts the waiting items and turns them into blended ranges. Order and squared distance pairs (0,
// 4), (1, 100), (0, 9) come out as (0, 9), (0, 4), (1, 100); full ties keep collection order. The
// list is emptied so that it can be filled again for the next group.
void WorldPass::FlushPending() {
  std::stable_sort(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) {
    if (a.order != b.order) return a.order < b.order;
    return a.distanceSq > b.distanceSq;
  });
  for (const Pending& p : pending_) {
    if (p.batchCount > 0) PushBatched(p);
    else Push(blended_, p.draw, p.instance);
  }
  pending_.clear();
}

void WorldPass::CollectBlended(const RenderFrame& frame, const CameraView& camera) {
  const std::uint32_t mask = camera.cullingMask;
  // Flushing before any sprite is queued puts all sprites after the meshes, whatever their
  // distance.
  FlushPending();  // blended solids and meshes, far to near

  const GpuMesh* quad = &solids_[static_cast<std::size_t>(PrimitiveKind::Quad)];
  for (const SpriteInstance& s : frame.sprites) {
    if (!s.sprite || !OnLayer(mask, s.layer)) continue;
    // A flip is a negative size, which also negates the pivot offset below, so the sprite turns
    // about its pivot. With width 2 and pivot.x 0.25 the shift is 0.5, and flipped it is -0.5.
    const glm::vec2 size = s.sprite->worldSize() * glm::vec2(s.flipX ? -1.0f : 1.0f, s.flipY ? -1.0f : 1.0f);
    const glm::vec2 pivot = s.sprite->pivot();
    glm::mat4 model = glm::translate(s.model, glm::vec3((0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0));
    model = glm::scale(model, glm::vec3(size, 1));
    const DrawKey draw{quad, textures_.Get(s.sprite->texture().get()), Variant::UnlitTextured, Blend::Alpha, kCullNone};
    // Depth is taken at the pivot, not at the shifted centre of the quad, and only decides between
    // sprites of equal sortingOrder.
    pending_.push_back(Pending{DistanceSq(s.model, camera.position), s.sortingOrder,
                               Instance(model, s.color, UvTransformOf(*s.sprite), false, false), draw});
  }
  FlushPending();

  BuildRibbons(frame, camera);
  // Slot 0 holds alpha-blended ribbons and slot 1 additive ones. Their points are already in world
  // space, hence the identity model.
  for (int i = 0; i < 2; ++i) {
    if (ribbonIndices_[i].empty()) continue;
    ribbons_[i].Upload(ribbonVertices_[i], ribbonIndices_[i], true);
    const DrawKey draw{&ribbons_[i], textures_.Get(nullptr), Variant::Unlit, i == 1 ? Blend::Additive : Blend::Alpha,
                    kCullNone};
    Push(blended_, draw, Instance(glm::mat4(1.0f), glm::vec4(1.0f), glm::vec4(0, 0, 1, 1), true, i == 1));
  }

  // The columns of the inverse view are the camera's axes in world space, from which each particle
  // gets a quad facing the camera.
  const glm::mat4 eye = glm::inverse(camera.view);
  const glm::vec3 right(eye[0]), up(eye[1]), back(eye[2]);
  const GLuint dot = textures_.Get(SpriteShapes::Get("SoftDot")->texture().get());
  for (const ParticleBatch& batch : frame.particles) {
    if (batch.particles.empty() || !OnLayer(mask, batch.layer)) continue;
    const DrawKey draw{quad, batch.texture ? textures_.Get(batch.texture) : dot, Variant::UnlitTextured,
                    batch.additive ? Blend::Additive : Blend::Alpha, kCullNone};
    for (const Particle& p : batch.particles) {
      // Turns the quad within the camera plane: at 90 degrees and size 2, its x axis becomes up *
      // 2 and its y axis right * -2.
      const float r = glm::radians(p.rotation);
      const float c = std::cos(r) * p.size, s = std::sin(r) * p.size;
      const glm::mat4 model(glm::vec4(right * c + up * s, 0), glm::vec4(up * c - right * s, 0), glm::vec4(back, 0),
                            glm::vec4(p.position, 1));
      // Particles are drawn in frame order without a depth sort, so the particles of one batch
      // share a key and stay in a single range.
      Push(blended_, draw, Instance(model, p.color, glm::vec4(0, 0, 1, 1), true, batch.additive));
    }
  }
}

// Turns each polyline into a strip with two vertices per point, pushed apart at right angles to
// both the line and the direction to the eye. The result depends on the camera and must be rebuilt
// for each one.
void WorldPass::BuildRibbons(const RenderFrame& frame, const CameraView& camera) {
  for (int i = 0; i < 2; ++i) {
    ribbonVertices_[i].clear();
    ribbonIndices_[i].clear();
  }
  for (const Polyline& line : frame.lines) {
    if (line.points.size() < 2 || !OnLayer(camera.cullingMask, line.layer)) continue;
    auto& verts = ribbonVertices_[line.additive ? 1 : 0];
    auto& idx = ribbonIndices_[line.additive ? 1 : 0];
    points_.assign(line.points.begin(), line.points.end());
    // A loop is closed by repeating its first point, so 3 points become 4 and give 3 segments.
    if (line.loop) points_.push_back(line.points.front());
    const std::size_t n = points_.size();
    const auto base = static_cast<std::uint32_t>(verts.size());
    for (std::size_t i = 0; i < n; ++i) {
      // The repeated point takes its width and colour from entry 0. Lists shorter than the line
      // repeat their last entry.
      const std::size_t src = line.loop && i == n - 1 ? 0 : i;
      const float width = line.widths.empty() ? 0.1f : line.widths[std::min(src, line.widths.size() - 1)];
      const glm::vec4 color = line.colors.empty() ? glm::vec4(1.0f) : line.colors[std::min(src, line.colors.size() - 1)];
      // The tangent runs from the previous to the next point; at either end the point itself
      // stands in for the missing neighbour.
      glm::vec3 tangent = points_[std::min(i + 1, n - 1)] - points_[i > 0 ? i - 1 : 0];
      if (glm::dot(tangent, tangent) < 1e-12f) tangent = glm::vec3(1, 0, 0);
      // The cross product vanishes when the line points straight at the eye. World up is tried
      // next, and a fixed axis covers a vertical line, so normalize never gets a zero vector.
      glm::vec3 side = glm::cross(tangent, camera.position - points_[i]);
      if (glm::dot(side, side) < 1e-12f) side = glm::cross(tangent, glm::vec3(0, 1, 0));
      if (glm::dot(side, side) < 1e-12f) side = glm::vec3(1, 0, 0);
      side = glm::normalize(side) * (width * 0.5f);
      // Lines with fewer than 2 points were skipped, so n - 1 is at least 1. Five points give u of
      // 0, 0.25, 0.5, 0.75 and 1.
      const float u = static_cast<float>(i) / static_cast<float>(n - 1);
      verts.push_back(GpuVertex{points_[i] - side, glm::vec3(0, 1, 0), glm::vec2(u, 0), color});
      verts.push_back(GpuVertex{points_[i] + side, glm::vec3(0, 1, 0), glm::vec2(u, 1), color});
    }
    for (std::uint32_t i = 0; i + 1 < n; ++i) {
      // Points i and i + 1 own vertices a to a + 3: with base 8 and i = 1, the triangles are 10,
      // 12, 11 and 11, 12, 13.
      const std::uint32_t a = base + 2 * i;
      idx.insert(idx.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
  }
}

// The glUniform calls act on the program in use, so the caller must have made p current first.
void WorldPass::SetUniforms(const Program& p, const RenderFrame& frame, const CameraView& camera) {
  const glm::mat4 viewProjection = camera.projection * camera.view;
  glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(p.ambient, 1, glm::value_ptr(frame.ambient));
  glUniform3fv(p.cameraPosition, 1, glm::value_ptr(camera.position));
  // Directional lights first: the shader runs their cheap loop apart from the point and spot lights.
  glm::vec4 position[shaders::kMaxLights], direction[shaders::kMaxLights], color[shaders::kMaxLights];
  int count = 0, directional = 0;
  for (int pass = 0; pass < 2; ++pass) {
    for (const FrameLight& l : frame.lights) {
      // Lights past kMaxLights are dropped, and directional ones claim their slots first.
      if ((l.type == LightType::Directional) != (pass == 0) || count == shaders::kMaxLights) continue;
      // A direction too short to normalize falls back to straight down.
      const glm::vec3 dir = glm::dot(l.direction, l.direction) > 1e-12f ? glm::normalize(l.direction) : glm::vec3(0, -1, 0);
      position[count] = glm::vec4(l.position, static_cast<float>(l.type));
      // spotAngle is the full cone, so its half goes into the cosine: 60 degrees stores cos(30),
      // about 0.866. The clamp also gives other light types a valid value.
      direction[count] = glm::vec4(dir, std::cos(glm::radians(std::clamp(l.spotAngle, 1.0f, 179.0f) * 0.5f)));
      color[count] = glm::vec4(l.color, std::max(l.range, 1e-3f));
      ++count;
      if (pass == 0) ++directional;
    }
  }
  glUniform1i(p.directionalCount, directional);
  glUniform1i(p.lightCount, count);
  // Without lights the arrays are never written, so there is nothing to send.
  if (count > 0) {
    glUniform4fv(p.lightPosition, count, glm::value_ptr(position[0]));
    glUniform4fv(p.lightDirection, count, glm::value_ptr(direction[0]));
    glUniform4fv(p.lightColor, count, glm::value_ptr(color[0]));
  }
  glUniform1i(p.fogMode, frame.fog.enabled ? static_cast<int>(frame.fog.mode) : 0);
  glUniform4f(p.fogParams, std::max(frame.fog.density, 0.0f), frame.fog.start, frame.fog.end, 0);
  glUniform3fv(p.fogColor, 1, glm::value_ptr(frame.fog.color));
  glUniform1i(p.texture, 0);
}

// Draws the ranges strictly in list order, which blending depends on, and touches GL state only
// where it differs from the previous range.
void WorldPass::DrawRanges(const std::vector<Range>& ranges, const RenderFrame& frame, const CameraView& camera,
                           RenderStats& stats) {
  // Uniform values stay with their program, so each variant is set up once per call even if the
  // list keeps switching between variants.
  std::array<bool, shaders::kWorldVariantCount> ready{};
  // -1 matches no variant or cull mode, so the first range sets both. The blend start value
  // matches the glDisable below.
  int variant = -1, cull = -1;
  Blend blend = Blend::Opaque;
  GLuint texture = 0;
  glDisable(GL_BLEND);
  for (const Range& r : ranges) {
    const DrawKey& d = r.draw;
    if (static_cast<int>(d.variant) != variant) {
      variant = static_cast<int>(d.variant);
      glUseProgram(programs_[variant].program.get());
      if (!ready[variant]) {
        SetUniforms(programs_[variant], frame, camera);
        ready[variant] = true;
      }
    }
    if (d.blend != blend) {
      blend = d.blend;
      if (blend == Blend::Opaque) {
        glDisable(GL_BLEND);
      } else {
        glEnable(GL_BLEND);
        // Additive keeps the whole destination colour, alpha blending keeps 1 - a of it. The alpha
        // channel accumulates coverage either way: 0.5 over 0.5 gives 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                            GL_ONE_MINUS_SRC_ALPHA);
      }
    }
    if (d.cull != cull) {
      cull = d.cull;
      if (cull == kCullNone) {
        glDisable(GL_CULL_FACE);
      } else {
        glEnable(GL_CULL_FACE);
        glCullFace(cull == kCullBack ? GL_BACK : GL_FRONT);
      }
    }
    if (d.texture != texture) {
      texture = d.texture;
      glBindTexture(GL_TEXTURE_2D, texture);
    }
    d.mesh->DrawInstanced(instanceBuffer_.get(), r.first, r.count, r.firstIndex, r.indexCount);
    ++stats.drawCalls;
    stats.instances += static_cast<int>(r.count);
  }
}

void WorldPass::Draw(const RenderFrame& frame, const CameraView& camera, RenderStats& stats) {
  if (!ok()) return;
  // Clearing keeps the capacity, so later cameras and frames reuse the memory.
  instances_.clear();
  opaque_.clear();
  blended_.clear();
  pending_.clear();
  batchVertices_.clear();
  batchSource_.clear();
  batchIndices_.clear();
  CollectOpaque(frame, camera);
  CollectFigures(frame, camera);
  CollectBlended(frame, camera);
  // The upload waits until here because the index order is final only after the sort; the ranges
  // hold just the address of batch_.
  if (!batchIndices_.empty()) batch_.Upload(batchVertices_, batchIndices_, true);
  if (instances_.empty() && figureVertices_.empty() && ballVertices_.empty()) return;

  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(GpuInstance)), instances_.data(),
               GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // View space looks down -Z while the world's forward is +Z: the view flips handedness, so front faces
  // (wound outwards) appear clockwise on screen.
  glFrontFace(GL_CW);
  glDepthMask(GL_TRUE);
  DrawRanges(opaque_, frame, camera, stats);
  DrawFigures(frame, camera, stats);
  // Blended items are still tested against the opaque depth but do not write their own, so they
  // cannot hide what is blended after them.
  glDepthMask(GL_FALSE);
  DrawRanges(blended_, frame, camera, stats);
  // Depth writes go back on because glClear obeys the mask: left off, a later depth clear would do
  // nothing.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
}

}  // namespace tv
