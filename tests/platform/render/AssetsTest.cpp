// Images, meshes and the font: the CPU-side assets the renderer draws from.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "support/TempAssets.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/GpuMesh.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Mesh.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/SpriteShapes.h"

namespace tv {
namespace {

// Exercises asset lookup, loading and geometry rules without drawing a frame. Assets are fetched
// through static calls such as Material::Load, PrimitiveMeshes::Get and SpriteShapes::Get, so the
// tests look at what those calls cache and what they return for unknown names. Where a logged
// fault is expected, an Engine is built first and a LogCapture after it, just before the call that
// should log. The font test skips itself when no font is available.
TEST(Bitmap, SurvivesAPngRoundTripAndAMissingFileIsEmpty) {
  Bitmap image(3, 2, glm::vec4(0, 0, 0, 1));
  // The two marked pixels sit off the diagonal of a 3 x 2 image, so a flipped row or swapped axis
  // would show. The half-transparent one makes the round trip cover alpha too.
  image.SetPixel(2, 0, glm::vec4(1, 0, 0, 1));
  image.SetPixel(0, 1, glm::vec4(0, 1, 0, 0.5f));
  const std::string path = (std::filesystem::temp_directory_path() / "tv_image_roundtrip.png").string();
  ASSERT_TRUE(image.SavePng(path));
  const Bitmap back = Bitmap::Load(path);
  ASSERT_EQ(back.width(), 3);
  EXPECT_EQ(back.pixels(), image.pixels());
  std::filesystem::remove(path);

  Engine engine;  // each engine reports render faults anew, whatever earlier runs reported
  LogCapture log;
  EXPECT_TRUE(Bitmap::Load("/nonexistent/picture.png").empty());
  EXPECT_TRUE(log.Contains("/nonexistent/picture.png"));
  EXPECT_FALSE(Bitmap().SavePng(path));
}

TEST(Material, EachAssetsFolderGetsItsOwnMaterialFile) {
  // Both passes load the same relative path, so a cache keyed by that path alone would still give
  // 1.0 on the second pass, where 0.25 is expected.
  for (const float red : {1.0f, 0.25f}) {
    // Declared before the engine, so it is destroyed after it.
    test::TempAssets assets;
    assets.Write("materials/Skin.json", "{\"color\": [" + std::to_string(red) + ", 0, 0, 1]}");
    Engine engine({.assets = assets.root()});
    const MaterialPtr m = Material::Load("materials/Skin.json");
    ASSERT_TRUE(m);
    EXPECT_FLOAT_EQ(m->color.r, red) << "a material cached from another assets folder";
  }
}

TEST(Mesh, NormalsFollowTheWindingAndBadIndicesAreDropped) {
  Engine engine;
  Mesh mesh("quad");
  mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
  // Triangle 0, 2, 1 has edges (0, 0, 1) and (1, 0, 0), whose cross product is +Y. Triangle 0, 1,
  // 7 names a vertex beyond the three; Flatten drops it whole, which leaves 3 indices.
  mesh.SetTriangles({0, 2, 1, 0, 1, 7});
  mesh.RecalculateNormals();
  EXPECT_NEAR(mesh.normals()[0].y, 1.0f, 1e-5f) << "cross(b - a, c - a) points out of the front";
  std::vector<GpuVertex> vertices;
  std::vector<std::uint32_t> indices;
  LogCapture log;
  MeshCache::Flatten(mesh, vertices, indices);
  EXPECT_EQ(indices.size(), 3u);
  EXPECT_TRUE(log.Contains("quad"));
  const std::uint32_t version = mesh.version();
  mesh.SetColors({glm::vec4(1)});
  EXPECT_NE(mesh.version(), version);
  EXPECT_NE(Mesh(mesh).id(), mesh.id()) << "a copy never aliases the original's GPU copy";
}

TEST(PrimitiveMeshes, EveryShapeWindsOutwards) {
  for (std::size_t k = 0; k < kSolidKindCount; ++k) {
    const Mesh& m = PrimitiveMeshes::Get(static_cast<PrimitiveKind>(k));
    ASSERT_GT(m.triangles().size(), 0u) << PrimitiveKindName(static_cast<PrimitiveKind>(k));
    int outward = 0, total = 0;
    for (std::size_t i = 0; i < m.triangles().size(); i += 3) {
      const glm::vec3 a = m.vertices()[m.triangles()[i]], b = m.vertices()[m.triangles()[i + 1]],
                      c = m.vertices()[m.triangles()[i + 2]];
      const glm::vec3 n = glm::cross(b - a, c - a);
      // A triangle with almost no area has no usable direction, so it counts in neither total.
      if (glm::length(n) < 1e-6f) continue;  // pole slivers
      ++total;
      if (glm::dot(n, m.normals()[m.triangles()[i]]) > 0) ++outward;
    }
    EXPECT_EQ(outward, total) << PrimitiveKindName(static_cast<PrimitiveKind>(k));
  }
  EXPECT_EQ(PrimitiveKindFromName("Cube"), PrimitiveKind::Box);
  EXPECT_FALSE(PrimitiveKindFromName("Teapot").has_value());
}

TEST(FontLibrary, MeasuresChineseAndWrapsAtTheGivenWidth) {
  FontLibrary& fonts = FontLibrary::Get();
  if (!fonts.available()) GTEST_SKIP() << "no UI font";
  const glm::ivec2 one = fonts.Measure("使用", 20);
  EXPECT_GT(one.x, 30);
  EXPECT_GT(one.y, 15);
  // A word is wider than 30 and the limit adds just 10, so two words cannot share a line.
  const glm::ivec2 wrapped = fonts.Measure("使用 使用 使用 使用", 20, one.x + 10);
  EXPECT_LE(wrapped.x, one.x + 10);
  EXPECT_GE(wrapped.y, 3 * one.y);
  EXPECT_EQ(fonts.Measure("", 20), glm::ivec2(0));
}

TEST(SpriteShapes, BuiltInShapesExistByNameAndSlicedOnesCarryBorders) {
  for (const char* name : {"Square", "Circle", "RoundedRect", "Ring", "SoftDot", "Triangle", "Arrow", "Cross", "Check",
                           "Star", "Heart", "Blade"}) {
    const auto sprite = SpriteShapes::Get(name);
    ASSERT_TRUE(sprite) << name;
    EXPECT_FALSE(sprite->texture()->image().empty()) << name;
  }
  // Compares pointers: a repeated lookup hands back the same sprite.
  EXPECT_EQ(SpriteShapes::Get("Circle"), SpriteShapes::Get("Circle"));
  EXPECT_GT(SpriteShapes::Get("RoundedRect")->border().x, 0);
  EXPECT_EQ(SpriteShapes::Get("Nope"), nullptr);
}

}  // namespace
}  // namespace tv
