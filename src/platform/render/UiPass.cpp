/*
 * Turns the UI items into one vertex array and draws it in batches, keeping list order so that
 * later items cover earlier ones. Draw walks the items: BuildRect appends the triangles of a
 * rectangle, a text becomes one quad with a cached texture, and Add records which vertices use
 * which texture and clip. Once the list is complete, the vertices are uploaded in one go and the
 * batches drawn from them. The vertex and batch lists are kept between calls, and Draw clears them
 * before refilling.
 */
#include "platform/render/UiPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/render/Shaders.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/TextureCache.h"

namespace tv {
namespace {

constexpr float kPi = 3.14159265358979f;

using Vertex = UiPass::Vertex;

// Two triangles share the diagonal from p0 to p1; uv0 belongs to p0 and uv1 to p1.
void Quad(std::vector<Vertex>& out, glm::vec2 p0, glm::vec2 p1, glm::vec2 uv0, glm::vec2 uv1, glm::vec4 color) {
  const Vertex a{p0, uv0, color}, b{{p1.x, p0.y}, {uv1.x, uv0.y}, color}, c{p1, uv1, color},
      d{{p0.x, p1.y}, {uv0.x, uv1.y}, color};
  out.insert(out.end(), {a, b, c, a, c, d});
}

// The rect's corners as uv of the sprite, (u0, v0, u1, v1).
glm::vec4 SpriteUv(const Sprite* sprite) { return sprite ? sprite->uvRect() : glm::vec4(0, 0, 1, 1); }

// Cuts the rect into a 3 by 3 grid: corners keep their border size, edges stretch along one axis
// and the centre along both. The sprite must not be null, which BuildRect checks.
void Sliced(const UiRect& r, std::vector<Vertex>& out) {
  const Sprite& s = *r.sprite;
  const glm::vec4 uv = s.uvRect();
  const glm::vec4 border = s.border();  // left, bottom, right, top (texture pixels)
  const glm::vec4 px = s.rect();
  // Shrink borders that do not fit the rect, keeping their ratio.
  const float sx = border.x + border.z > r.rect.z ? r.rect.z / (border.x + border.z) : 1.0f;
  // With bottom 30, top 10 and a rect height of 20 the scale is 0.5, so the borders become 15 and
  // 5 and the middle row has no height.
  const float sy = border.y + border.w > r.rect.w ? r.rect.w / (border.y + border.w) : 1.0f;
  const float xs[4] = {r.rect.x, r.rect.x + border.x * sx, r.rect.x + r.rect.z - border.z * sx, r.rect.x + r.rect.z};
  const float ys[4] = {r.rect.y, r.rect.y + border.y * sy, r.rect.y + r.rect.w - border.w * sy, r.rect.y + r.rect.w};
  // These are uv per sprite pixel. The uv cuts use the unscaled borders, so a shrunken border
  // still shows its whole strip of the picture.
  const float du = (uv.z - uv.x) / std::max(px.z, 1.0f), dv = (uv.w - uv.y) / std::max(px.w, 1.0f);
  const float us[4] = {uv.x, uv.x + border.x * du, uv.z - border.z * du, uv.z};
  const float vs[4] = {uv.y, uv.y + border.y * dv, uv.w - border.w * dv, uv.w};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      // A zero border, or borders that meet, leave cells without area.
      if (xs[i + 1] - xs[i] <= 0.0f || ys[j + 1] - ys[j] <= 0.0f) continue;
      Quad(out, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, r.color);
    }
  }
}

// Radial fill: a fan from the centre over the swept part of the rect, with the rect corners as fan points so
// the outline stays the rect's.
void Radial(const UiRect& r, glm::vec2 p0, glm::vec2 p1, glm::vec4 uv, float amount, std::vector<Vertex>& out) {
  const glm::vec2 centre = (p0 + p1) * 0.5f, half = (p1 - p0) * 0.5f;
  const float startAngles[4] = {-kPi / 2, 0.0f, kPi / 2, kPi};  // bottom, right, top, left
  const float start = startAngles[std::clamp(r.fillOrigin, 0, 3)];
  // Angles grow counter-clockwise because y points up, so a clockwise fill sweeps negative. Origin
  // 2 (top) with amount 0.25 clockwise runs from 90 down to 0 degrees, the upper right quarter.
  const float sweep = 2 * kPi * amount * (r.fillClockwise ? -1.0f : 1.0f);
  std::vector<float> angles;
  const int steps = std::max(2, static_cast<int>(std::ceil(64 * amount)));
  for (int i = 0; i <= steps; ++i) angles.push_back(start + sweep * i / steps);
  const float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
  const float a = std::atan2(half.y, half.x);
  for (float corner : {a, kPi - a, a - kPi, -a}) {  // rect corners inside the sweep
    // The corner angles lie within -180..180 degrees, but a sweep can reach from -450 to 540, so
    // each corner is tried with whole turns added.
    for (int turn = -2; turn <= 2; ++turn) {
      const float angle = corner + turn * 2 * kPi;
      if (angle > lo && angle < hi) angles.push_back(angle);
    }
  }
  // The corners were appended out of order; after sorting, each neighbouring pair forms the outer
  // edge of one triangle.
  std::sort(angles.begin(), angles.end());
  auto point = [&](float a) {
    const glm::vec2 d(std::cos(a), std::sin(a));
    // The ray leaves the rect at the nearer of its side and top or bottom hits. With half = (50,
    // 20) and angle 0 these are 50 and 1e9, which gives the middle of the right edge.
    const float t = std::min(std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e9f,
                             std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e9f);
    return centre + d * t;
  };
  auto vertex = [&](glm::vec2 p) {
    // The uv follows from the position in the whole rect, so the fill uncovers a picture that
    // stays in place.
    const glm::vec2 t = (p - p0) / glm::max(p1 - p0, glm::vec2(1e-6f));
    return Vertex{p, {uv.x + t.x * (uv.z - uv.x), uv.y + t.y * (uv.w - uv.y)}, r.color};
  };
  const Vertex c = vertex(centre);
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    out.insert(out.end(), {c, vertex(point(angles[i])), vertex(point(angles[i + 1]))});
  }
}

// Only vertices from index `from` on are turned, as the array already holds earlier items.
void Rotate(std::vector<Vertex>& out, std::size_t from, glm::vec2 centre, float degrees) {
  if (degrees == 0.0f) return;
  const float c = std::cos(degrees * kPi / 180.0f), s = std::sin(degrees * kPi / 180.0f);
  for (std::size_t i = from; i < out.size(); ++i) {
    const glm::vec2 d = out[i].position - centre;
    out[i].position = centre + glm::vec2(c * d.x - s * d.y, s * d.x + c * d.y);
  }
}

}  // namespace

// Appends nothing for a rect that would be invisible; Add then sees no new vertices and makes no
// batch.
void UiPass::BuildRect(const UiRect& r, std::vector<Vertex>& out) {
  if (r.rect.z <= 0.0f || r.rect.w <= 0.0f || r.color.a <= 0.0f) return;
  const std::size_t first = out.size();
  glm::vec2 p0(r.rect.x, r.rect.y), p1 = p0 + glm::vec2(r.rect.z, r.rect.w);
  if (r.preserveAspect && r.sprite && r.sprite->rect().w > 0) {
    const float aspect = r.sprite->rect().z / r.sprite->rect().w;
    glm::vec2 size(r.rect.z, r.rect.w);
    // Shortens the side that is too long: a square sprite in a 200 by 100 rect gets 100 by 100,
    // which is then centred.
    if (size.x / size.y > aspect) size.x = size.y * aspect; else size.y = size.x / aspect;
    p0 = (p0 + p1 - size) * 0.5f;
    p1 = p0 + size;
  }
  const glm::vec4 uv = SpriteUv(r.sprite);
  // A sliced image without a sprite or a border has nothing to cut and ends up as the plain quad
  // below.
  if (r.type == UiImageType::Sliced && r.sprite && r.sprite->border() != glm::vec4(0.0f)) {
    Sliced(r, out);
  } else if (r.type == UiImageType::Filled) {
    // NaN would pass through clamp unchanged, so a non-finite amount counts as empty.
    const float amount = std::isfinite(r.fillAmount) ? std::clamp(r.fillAmount, 0.0f, 1.0f) : 0.0f;
    if (amount <= 0.0f) return;
    if (r.fillMethod == UiFillMethod::Radial360) {
      Radial(r, p0, p1, uv, amount, out);
    } else {
      const bool horizontal = r.fillMethod == UiFillMethod::Horizontal;
      const int axis = horizontal ? 0 : 1;
      glm::vec2 q0 = p0, q1 = p1, uv0(uv.x, uv.y), uv1(uv.z, uv.w);
      // Position and uv are cut by the same fraction, so the picture is not squeezed. For x from
      // 100 to 300 and amount 0.25, origin 0 covers 100 to 150 and other origins cover 250 to 300.
      if (r.fillOrigin == 0) {
        q1[axis] = p0[axis] + (p1[axis] - p0[axis]) * amount;
        uv1[axis] = uv0[axis] + (uv1[axis] - uv0[axis]) * amount;
      } else {
        q0[axis] = p1[axis] - (p1[axis] - p0[axis]) * amount;
        uv0[axis] = uv1[axis] - (uv1[axis] - uv0[axis]) * amount;
      }
      Quad(out, q0, q1, uv0, uv1, r.color);
    }
  } else {
    Quad(out, p0, p1, {uv.x, uv.y}, {uv.z, uv.w}, r.color);
  }
  Rotate(out, first, glm::vec2(r.rect.x + r.rect.z * 0.5f, r.rect.y + r.rect.w * 0.5f), r.rotation);
}

UiPass::UiPass(TextureCache& textures, TextRenderer& texts)
    : textures_(textures),
      texts_(texts),
      program_(gl::BuildProgram("ui", shaders::kUiVertex, shaders::kUiFragment)),
      vao_(gl::MakeVertexArray()),
      vbo_(gl::MakeBuffer()) {
  if (program_) {
    uTargetSize_ = glGetUniformLocation(program_.get(), "uTargetSize");
    uTexture_ = glGetUniformLocation(program_.get(), "uTexture");
  }
  // The vertex array remembers the attribute layout and the buffer bound here, so Draw need not
  // describe the vertices again.
  glBindVertexArray(vao_.get());
  glBindBuffer(GL_ARRAY_BUFFER, vbo_.get());
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
  glBindVertexArray(0);
}

// Expects firstVertex to be the vertex count from before the item was appended. Only the last
// batch may grow: joining an older one would break the drawing order.
void UiPass::Add(GLuint texture, const std::optional<glm::vec4>& clip, std::size_t firstVertex) {
  const std::size_t count = vertices_.size() - firstVertex;
  if (count == 0) return;
  if (!batches_.empty()) {
    Batch& last = batches_.back();
    if (last.texture == texture && last.clip == clip) {
      last.count += count;
      return;
    }
  }
  batches_.push_back(Batch{texture, clip, firstVertex, count});
}

void UiPass::Draw(const std::vector<UiItem>& items, glm::ivec2 target, RenderStats& stats) {
  if (!program_ || items.empty()) return;
  vertices_.clear();
  batches_.clear();
  for (const UiItem& item : items) {
    const std::size_t first = vertices_.size();
    if (const auto* rect = std::get_if<UiRect>(&item)) {
      BuildRect(*rect, vertices_);
      // Without a sprite the cache returns its white texture for null.
      Add(textures_.Get(rect->sprite ? rect->sprite->texture().get() : nullptr), rect->clip, first);
      continue;
    }
    const UiText& text = std::get<UiText>(item);
    if (text.text.empty() || text.color.a <= 0.0f) continue;
    const TextTexture tex = texts_.Get(text);
    if (!tex.texture) continue;
    ++stats.texts;
    const int column = AnchorColumn(text.alignment), row = AnchorRow(text.alignment);
    // A text wider than its rect gets a negative offset when centred or right-aligned and sticks
    // out evenly or to the left.
    const float x = column == 0 ? text.rect.x
                    : column == 1 ? text.rect.x + (text.rect.z - tex.width) * 0.5f
                                  : text.rect.x + text.rect.z - tex.width;
    const float y = row == 0 ? text.rect.y + text.rect.w - tex.height
                    : row == 1 ? text.rect.y + (text.rect.w - tex.height) * 0.5f
                               : text.rect.y;
    // Text textures are filtered bilinearly, so a fractional position would blur the glyphs.
    const glm::vec2 p0(std::round(x), std::round(y));
    Quad(vertices_, p0, p0 + glm::vec2(tex.width, tex.height), {0, 0}, {1, 1}, text.color);
    Add(tex.texture, text.clip, first);
  }
  if (batches_.empty()) return;

  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own source factor of one: drawing alpha 0.5 over 0 stores 0.5, where the colour
  // factors would store 0.25.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_.get());
  glUniform2f(uTargetSize_, static_cast<float>(target.x), static_cast<float>(target.y));
  glUniform1i(uTexture_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_.get());
  glBindBuffer(GL_ARRAY_BUFFER, vbo_.get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glViewport(0, 0, target.x, target.y);
  for (const Batch& b : batches_) {
    if (b.clip) {
      const glm::vec4 c = *b.clip;
      // An empty clip hides the whole batch, and a negative size would be a GL error in glScissor.
      if (c.z <= 0.0f || c.w <= 0.0f) continue;
      glEnable(GL_SCISSOR_TEST);
      glScissor(static_cast<GLint>(std::floor(c.x)), static_cast<GLint>(std::floor(c.y)),
                static_cast<GLsizei>(std::ceil(c.z)), static_cast<GLsizei>(std::ceil(c.w)));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, b.texture);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
    ++stats.drawCalls;
    ++stats.uiBatches;
  }
  // A scissor left enabled would also cut later draws and clears.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace tv
