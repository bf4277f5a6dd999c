/*
 * Builds the shared solid shapes in code, once, and hands out references to them. Each Make
 * function fills a Builder with vertices, normals, texture coordinates and triangles, and Finish
 * moves these into a Mesh. Triangles are wound so that their front faces point along the stored
 * normals. Get picks the mesh by the numeric value of the kind.
 */
#include "platform/render/PrimitiveMeshes.h"

#include <array>
#include <cassert>
#include <cmath>

#include <glm/geometric.hpp>

namespace tv {
namespace {

constexpr float kPi = 3.14159265358979f;

struct Builder {
  std::vector<glm::vec3> v, n;
  std::vector<glm::vec2> uv;
  std::vector<std::uint32_t> t;

  std::uint32_t Add(glm::vec3 p, glm::vec3 normal, glm::vec2 tex) {
    v.push_back(p);
    n.push_back(normal);
    uv.push_back(tex);
    return static_cast<std::uint32_t>(v.size() - 1);
  }
  void Tri(std::uint32_t a, std::uint32_t b, std::uint32_t c) { t.insert(t.end(), {a, b, c}); }

  // Moves the arrays out, so a Builder serves for one mesh only.
  Mesh Finish(const char* name) {
    Mesh m(name);
    m.SetVertices(std::move(v));
    m.SetNormals(std::move(n));
    m.SetUV(std::move(uv));
    m.SetTriangles(std::move(t));
    return m;
  }
};

Mesh MakeBox() {
  Builder b;
  const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const glm::vec3& n : normals) {
    // u x w = n, so the face winds outwards.
    const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(0, 0, n.y) : glm::vec3(-n.z, 0, n.x);
    // For n = +X, u is +Z and w comes out as -Y, and u x w is +X again. The faces along Y need
    // their own choice of u, since the general formula would give a zero vector there.
    const glm::vec3 w = glm::cross(n, u);
    const glm::vec3 c = n * 0.5f;
    const std::uint32_t i0 = b.Add(c - u * 0.5f - w * 0.5f, n, {0, 0});
    const std::uint32_t i1 = b.Add(c + u * 0.5f - w * 0.5f, n, {1, 0});
    const std::uint32_t i2 = b.Add(c + u * 0.5f + w * 0.5f, n, {1, 1});
    const std::uint32_t i3 = b.Add(c - u * 0.5f + w * 0.5f, n, {0, 1});
    b.Tri(i0, i1, i2);
    b.Tri(i0, i2, i3);
  }
  return b.Finish("Box");
}

// Latitude rings from the top; `shift` lifts the upper half and lowers the lower half (capsules).
Mesh MakeRound(const char* name, float radius, int segments, int rings, float shift) {
  Builder b;
  // One entry per row of vertices. With 16 rings a sphere has 17 rows; a capsule has 18, with rows
  // 8 and 9 both at the equator. `rings` must be even for rings / 2 to fall on the equator.
  std::vector<float> thetas;
  for (int i = 0; i <= rings; ++i) {
    const float theta = kPi * i / rings;
    thetas.push_back(theta);
    if (shift > 0 && i == rings / 2) thetas.push_back(theta);  // second equator for the lower half
  }
  for (std::size_t r = 0; r < thetas.size(); ++r) {
    // Row 8 of the capsule moves up by `shift` and row 9 down, so the strip between them becomes
    // the straight wall. With radius and shift both 0.5 the wall is 1 tall and the whole capsule
    // 2.
    const bool upper = shift > 0 ? r <= static_cast<std::size_t>(rings / 2) : true;
    const float theta = thetas[r];
    // Runs to `segments` inclusive: the last column repeats the first position with u = 1 instead
    // of 0, so the texture does not run backwards across the seam.
    for (int s = 0; s <= segments; ++s) {
      const float phi = 2 * kPi * s / segments;
      const glm::vec3 dir(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
      const glm::vec3 p = dir * radius + glm::vec3(0, upper ? shift : -shift, 0);
      b.Add(p, dir, {static_cast<float>(s) / segments, 1.0f - static_cast<float>(r) / (thetas.size() - 1)});
    }
  }
  const std::uint32_t stride = segments + 1;
  for (std::uint32_t r = 0; r + 1 < thetas.size(); ++r) {
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
      // `a` and `d` lie on the upper row, `bb` and `c` below them. At the poles a whole row falls
      // on one point, so one triangle of each pair has no area there; the normals are stored
      // directly and do not suffer.
      const std::uint32_t a = r * stride + s, d = a + 1, bb = a + stride, c = bb + 1;
      b.Tri(a, c, bb);
      b.Tri(a, d, c);
    }
  }
  return b.Finish(name);
}

Mesh MakeCylinder(const char* name, float radius, float y0, float y1, int segments, bool caps) {
  Builder b;
  for (int s = 0; s <= segments; ++s) {
    const float phi = 2 * kPi * s / segments;
    const glm::vec3 n(std::cos(phi), 0, std::sin(phi));
    b.Add(glm::vec3(n.x * radius, y0, n.z * radius), n, {static_cast<float>(s) / segments, 0});
    b.Add(glm::vec3(n.x * radius, y1, n.z * radius), n, {static_cast<float>(s) / segments, 1});
  }
  for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
    // The wall vertices alternate bottom and top, so each column takes two indices and the next
    // column starts at bot + 2.
    const std::uint32_t bot = 2 * s, top = bot + 1, bot2 = bot + 2, top2 = bot + 3;
    b.Tri(bot, top, bot2);
    b.Tri(top, top2, bot2);
  }
  if (caps) {
    for (int side = 0; side < 2; ++side) {
      const float y = side == 0 ? y1 : y0;
      const glm::vec3 n(0, side == 0 ? 1 : -1, 0);
      // Caps get vertices of their own because their normals point along Y while the wall's point
      // outwards. With 24 segments that is 50 wall vertices plus 26 for each cap.
      const std::uint32_t centre = b.Add(glm::vec3(0, y, 0), n, {0.5f, 0.5f});
      const std::uint32_t first = static_cast<std::uint32_t>(b.v.size());
      for (int s = 0; s <= segments; ++s) {
        const float phi = 2 * kPi * s / segments;
        b.Add(glm::vec3(std::cos(phi) * radius, y, std::sin(phi) * radius), n,
              {0.5f + 0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi)});
      }
      for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
        // The rim runs from +X towards +Z, which is clockwise seen from above, so the top cap
        // takes its rim vertices in reverse order to face up.
        if (side == 0) b.Tri(centre, first + s + 1, first + s);
        else b.Tri(centre, first + s, first + s + 1);
      }
    }
  }
  return b.Finish(name);
}

// A flat grid facing +Y over [x0, x0 + size] x [z0, z0 + size].
Mesh MakeGrid(const char* name, float x0, float z0, float size, int cells) {
  Builder b;
  for (int j = 0; j <= cells; ++j) {
    for (int i = 0; i <= cells; ++i) {
      const float u = static_cast<float>(i) / cells, w = static_cast<float>(j) / cells;
      b.Add(glm::vec3(x0 + u * size, 0, z0 + w * size), glm::vec3(0, 1, 0), {u, w});
    }
  }
  // Vertices per row, one more than cells: the Plane with 10 cells has rows of 11, 121 vertices in
  // all. The texture spans the whole grid once, not each cell.
  const std::uint32_t stride = cells + 1;
  for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(cells); ++j) {
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(cells); ++i) {
      const std::uint32_t a = j * stride + i, bb = a + 1, d = a + stride, c = d + 1;
      b.Tri(a, c, bb);
      b.Tri(a, d, c);
    }
  }
  return b.Finish(name);
}

Mesh MakeQuad() {
  Builder b;
  const glm::vec3 n(0, 0, -1);
  const std::uint32_t a = b.Add({-0.5f, -0.5f, 0}, n, {0, 0});
  const std::uint32_t bb = b.Add({0.5f, -0.5f, 0}, n, {1, 0});
  const std::uint32_t c = b.Add({0.5f, 0.5f, 0}, n, {1, 1});
  const std::uint32_t d = b.Add({-0.5f, 0.5f, 0}, n, {0, 1});
  // Both triangles face -Z, and there is no second pair for the back.
  b.Tri(a, c, bb);
  b.Tri(a, d, c);
  return b.Finish("Quad");
}

}  // namespace

const Mesh& PrimitiveMeshes::Get(PrimitiveKind kind) {
  // Built on the first call and kept, so returned references stay valid. The entries must follow
  // the enum order, because the kind is the index.
  static const std::array<Mesh, kSolidKindCount> meshes = {
      MakeBox(),
      MakeRound("Sphere", 0.5f, 24, 16, 0.0f),
      MakeRound("Capsule", 0.5f, 24, 16, 0.5f),
      MakeCylinder("Cylinder", 0.5f, -1.0f, 1.0f, 24, true),
      MakeGrid("Plane", -5.0f, -5.0f, 10.0f, 10),
      MakeQuad(),
      MakeGrid("Terrain", 0.0f, 0.0f, 1.0f, 16),
  };
  const auto index = static_cast<std::size_t>(kind);
  assert(index < kSolidKindCount && "PrimitiveMeshes::Get: kind has no shared mesh");
  // Where assertions are compiled out, a kind without a shared mesh gets the box instead of a read
  // past the array.
  return meshes[index < kSolidKindCount ? index : 0];
}

}  // namespace tv
