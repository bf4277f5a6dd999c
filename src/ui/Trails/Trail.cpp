/*
 * Builds a ribbon from pairs of vertices sampled at the parent, joins neighbouring pairs into
 * quads and fades each vertex by its alpha. `verts`, `uvs` and `cols` grow and shrink two at a
 * time and must stay the same length, since the triangles index them by position. Update adds
 * sections until Finish is called, then lets the rest fade and destroys the object.
 */
#include "ui/Trails/Trail.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace tv::Trails {

namespace {
const glm::vec4 kClear{1.f, 1.f, 1.f, 0.f};  // white at alpha 0: fades to nothing, never to black
const glm::vec4 kOpaque{1.f};
}  // namespace

Trail::Trail(GameObject* parent, MaterialPtr material, float decayTime, int roughness, bool softSourceEdges, float wid)
    : width(wid), decay(decayTime), m(std::move(material)), maxRough(roughness), softSource(softSourceEdges), par(parent) {
  GameObject* go = GameObject::Create("Trail");
  trail = go;
  MeshFilter* f = go->AddComponent<MeshFilter>();
  MeshRenderer* r = go->AddComponent<MeshRenderer>();
  r->primitive = PrimitiveKind::Mesh;
  r->SetMaterial(m);
  mesh = std::make_shared<Mesh>("Trail");
  // The filter shares this mesh, so later writes through `mesh` show without assigning it again.
  f->mesh = mesh;
  filter = f;
  render = r;
}

Trail::~Trail() {
  if (GameObject* go = trail.get()) Object::Destroy(go);
}

void Trail::SetDead(bool) {
  dead = true;
  if (GameObject* go = trail.get()) Object::Destroy(go);
}

void Trail::Update() {
  if (!finished) {
    // `rough` starts at 0, so the first call adds a section at once. With a roughness of 2 the
    // next two calls only count down and the fourth adds again.
    if (rough >= 1) {
      rough -= 1;
    } else {
      rough = maxRough;
      AddSection();
    }
  }
  if (cols.empty()) {
    // Ended before its first cross-section: nothing will ever show, so it goes at once.
    if (finished) SetDead(true);
    return;
  }
  const float dt = Time::deltaTime();
  bool faded = false;
  for (glm::vec4& c : cols) {
    if (c.a <= 0.f) continue;
    // Taking no more than what is left ends the fade at exactly 0. With a decay of 2 s, a frame of
    // 0.5 s removes 0.25.
    c.a -= decay > 0.f ? std::min(dt / decay, c.a) : c.a;  // no fade time: gone at once
    faded = true;
  }
  // A ribbon still being drawn stays alive even when all its sections are clear; a finished one
  // dies on the first frame with nothing left to fade.
  if (faded || !finished) {
    DropFaded();
    // After the first section there are two colours but no mesh vertices yet, so the upload waits
    // for the second.
    if (mesh->vertexCount() == static_cast<int>(cols.size())) mesh->SetColors(cols);
  } else {
    SetDead(true);
  }
}

void Trail::AddSection() {
  const GameObject* p = par.get();
  // Without its parent the ribbon continues from its last vertex, or from the origin if it has
  // none.
  const glm::vec3 at = p ? p->transform()->position() : (verts.empty() ? glm::vec3(0.f) : verts.back());
  const glm::vec3 up = p ? p->transform()->up() : glm::vec3(0, 1, 0);
  const float h = width / 2.f;
  // Swapping the order on every other section lists each quad's corners around its edge; the same
  // order each time would cross the strip over itself.
  if (sectionsAdded_ % 2 == 0) {  // n mod 4 == 0 counted over every section ever added
    verts.push_back(at + up * h);
    verts.push_back(at - up * h);
    uvs.emplace_back(1.f, 0.f);
    uvs.emplace_back(0.f, 0.f);
  } else {
    verts.push_back(at - up * h);
    verts.push_back(at + up * h);
    uvs.emplace_back(0.f, 1.f);
    uvs.emplace_back(1.f, 1.f);
  }
  ++sectionsAdded_;
  if (softSource) {
    // From the third section on, the previous newest turns opaque as a clear one is added. The
    // first section is never raised, so both ends taper.
    if (cols.size() >= 4) cols[cols.size() - 1] = cols[cols.size() - 2] = kOpaque;
    cols.push_back(kClear);
    cols.push_back(kClear);
  } else {
    const glm::vec4 c = cols.size() >= 2 ? kOpaque : kClear;
    cols.push_back(c);
    cols.push_back(c);
  }
  if (verts.size() >= 4) {
    const auto v = static_cast<std::uint32_t>(verts.size());
    // With six vertices the new quad is 2, 3, 4 and 2, 4, 5.
    tris.insert(tris.end(), {v - 4, v - 3, v - 2, v - 4, v - 2, v - 1});
    mesh->SetVertices(verts);
    mesh->SetTriangles(tris);
    mesh->SetUV(uvs);
  }
}

void Trail::DropFaded() {
  std::size_t drop = 0;  // whole cross-sections at the old end whose strip to the next one is invisible
  // Of five sections with the oldest three faded, two are dropped; the third stays as the clear
  // edge of the strip leading to the fourth. At least two sections remain.
  while (cols.size() - drop * 2 >= 6 && cols[drop * 2].a <= 0.f && cols[drop * 2 + 1].a <= 0.f &&
         cols[drop * 2 + 2].a <= 0.f && cols[drop * 2 + 3].a <= 0.f)
    ++drop;
  if (drop == 0) return;
  const auto n = static_cast<std::ptrdiff_t>(drop * 2);
  verts.erase(verts.begin(), verts.begin() + n);
  uvs.erase(uvs.begin(), uvs.begin() + n);
  cols.erase(cols.begin(), cols.begin() + n);
  // Erasing from the front shifts each remaining vertex's index, so the old triangles no longer
  // fit.
  RebuildTriangles();
  mesh->SetVertices(verts);
  mesh->SetTriangles(tris);
  mesh->SetUV(uvs);
}

void Trail::RebuildTriangles() {
  tris.clear();
  for (std::uint32_t v = 4; v <= verts.size(); v += 2) tris.insert(tris.end(), {v - 4, v - 3, v - 2, v - 4, v - 2, v - 1});
}

}  // namespace tv::Trails
