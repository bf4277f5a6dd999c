/*
 * Turns mesh names from data into shared meshes, built on first request and kept from then on. The
 * field codec passes a name to Load, which either assembles a blade from coloured boxes or copies
 * a primitive shape and records its kind. ShapeOf later looks that record up by mesh pointer, so
 * both functions take the same mutex.
 */
#include "platform/render/MeshLibrary.h"

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/render/PrimitiveMeshes.h"

namespace tv {
namespace {

// A box from `lo` to `hi` with flat faces, each vertex coloured by `colorAt` (its height).
template <class ColorAt>
void AddBox(std::vector<glm::vec3>& v, std::vector<glm::vec4>& c, std::vector<std::uint32_t>& tri, glm::vec3 lo,
            glm::vec3 hi, ColorAt colorAt) {
  const glm::vec3 p[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z},
                          {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
  // Faces wound counter-clockwise seen from outside.
  const int faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 4, 7, 3}, {1, 2, 6, 5}, {3, 7, 6, 2}, {0, 1, 5, 4}};
  for (const auto& f : faces) {
    // Each face gets four vertices of its own, 24 per box, so RecalculateNormals cannot average
    // across an edge and the faces stay flat. Starting from `base` lets several boxes share the
    // arrays: the second box begins at index 24.
    const auto base = static_cast<std::uint32_t>(v.size());
    for (int i : f) {
      v.push_back(p[i]);
      c.push_back(colorAt(p[i].y));
    }
    tri.insert(tri.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
}

std::shared_ptr<Mesh> MakeBlade(bool bloody) {
  std::vector<glm::vec3> v;
  std::vector<glm::vec4> c;
  std::vector<std::uint32_t> tri;
  const glm::vec4 steel(1.f), blood(0.75f, 0.05f, 0.05f, 1.f), hilt(0.35f, 0.25f, 0.15f, 1.f);
  auto bladeColor = [&](float y) { return bloody && y > 0.5f ? blood : steel; };
  AddBox(v, c, tri, {-0.03f, -0.25f, -0.03f}, {0.03f, 0.f, 0.03f}, [&](float) { return hilt; });
  AddBox(v, c, tri, {-0.15f, 0.f, -0.04f}, {0.15f, 0.05f, 0.04f}, [&](float) { return hilt; });
  AddBox(v, c, tri, {-0.06f, 0.05f, -0.015f}, {0.06f, 1.2f, 0.015f}, bladeColor);
  auto mesh = std::make_shared<Mesh>(bloody ? "BladeBloody" : "Blade");
  mesh->SetVertices(std::move(v));
  mesh->SetColors(std::move(c));
  mesh->SetTriangles(std::move(tri));
  mesh->RecalculateNormals();
  return mesh;
}

}  // namespace

namespace {
std::mutex lock;
// The bare pointers stay valid as keys because the `made` map in Load owns these meshes and never
// drops one.
std::map<const Mesh*, PrimitiveKind> shapes;  // the shared shapes handed out, by mesh
}  // namespace

std::optional<PrimitiveKind> MeshLibrary::ShapeOf(const Mesh* mesh) {
  std::lock_guard<std::mutex> guard(lock);
  if (auto it = shapes.find(mesh); it != shapes.end()) return it->second;
  return std::nullopt;
}

// The cache goes by name, so "Cube" and "Box" give two separate meshes that both report Box from
// ShapeOf. Callers share the result: a change made through one pointer shows for every holder.
std::shared_ptr<Mesh> MeshLibrary::Load(std::string_view name) {
  static std::map<std::string, std::shared_ptr<Mesh>, std::less<>> made;
  static std::set<std::string, std::less<>> unknown;
  std::lock_guard<std::mutex> guard(lock);
  if (auto it = made.find(name); it != made.end()) return it->second;
  std::shared_ptr<Mesh> mesh;
  // "StickFigure" and "Mesh" are kind names too, but their values 7 and 8 fail the test against
  // kSolidKindCount, so they end up as unknown.
  if (name == "Blade") mesh = MakeBlade(false);
  else if (name == "BladeBloody") mesh = MakeBlade(true);
  else if (auto kind = PrimitiveKindFromName(name); kind && static_cast<std::size_t>(*kind) < kSolidKindCount) {
    mesh = std::make_shared<Mesh>(PrimitiveMeshes::Get(*kind));  // a shared shape as a mesh of its own
    shapes.emplace(mesh.get(), *kind);
  }
  if (!mesh) {
    if (unknown.emplace(name).second) Debug::LogWarning("no mesh named \"" + std::string(name) + "\"");
    return nullptr;
  }
  made.emplace(std::string(name), mesh);
  return mesh;
}

// Null in the data clears the field. After a wrong type or an unknown name `out` keeps its old
// value.
bool FieldCodec<std::shared_ptr<Mesh>>::Read(const nlohmann::json& j, std::shared_ptr<Mesh>& out, LoadContext& ctx) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  if (!j.is_string()) {
    ctx.Error("expected a mesh name such as \"Blade\"");
    return false;
  }
  std::shared_ptr<Mesh> mesh = MeshLibrary::Load(j.get<std::string>());
  if (!mesh) {
    ctx.Error("no mesh named \"" + j.get<std::string>() + "\"");
    return false;
  }
  out = std::move(mesh);
  return true;
}

}  // namespace tv
