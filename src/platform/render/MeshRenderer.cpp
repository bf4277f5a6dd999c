/*
 * Turns a renderer's settings into draw instances appended to the frame. Emit takes one of three
 * routes by primitive kind: a posed figure, the mesh of the filter on the same object, or a shared
 * solid through EmitSolid. A filter mesh that came from a shared shape joins the solid route. The
 * codec at the end reads the kind from data, as a name or a number.
 */
#include "platform/render/MeshRenderer.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "platform/anim/AnimSystem.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Reflection.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshLibrary.h"

namespace tv {

void MeshRenderer::Emit(RenderFrame& frame) const {
  // glm::scale multiplies on the right, so `size` stretches the shape along its own axes before
  // the transform rotates and places it.
  const glm::mat4 model = glm::scale(transform()->localToWorldMatrix(), size);
  const Material* m = sharedMaterial.get();
  if (primitive == PrimitiveKind::StickFigure) {
    FigureInstance f;
    f.model = model;
    f.color = MaterialColor();
    f.weapon = weapon;
    f.hat = hat;
    f.weaponColor = weaponColor;
    if (const Material* mark = sideMaterial.get()) f.markColor = mark->drawColor();
    f.layer = Layer();
    // The animator's state names the pose; while fading, the stronger of the two states shows.
    const AnimationPose pose = FindPose(gameObject());
    // Name and phase must come from the same state. At blend 0.3 the old state still shows with
    // its own phase; from 0.5 on the new one does.
    const bool useFrom = !pose.fromState.empty() && pose.blend < 0.5f;
    f.pose = PoseKindFromStateName(useFrom ? pose.fromState : pose.state);
    f.phase = useFrom ? pose.fromPhase : pose.phase;
    frame.figures.push_back(f);
    return;
  }
  if (primitive == PrimitiveKind::Mesh) {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) return;
    if (auto shape = MeshLibrary::ShapeOf(filter->mesh.get())) {  // a shared shape draws with its instanced kind
      EmitSolid(frame, *shape, model);
      return;
    }
    CustomMeshInstance c;
    c.mesh = filter->mesh.get();
    c.model = model;
    c.color = MaterialColor();
    c.texture = m && m->mainTexture ? m->mainTexture.get() : nullptr;
    if (m) c.uvTransform = glm::vec4(m->mainTextureOffset, m->mainTextureScale);
    // Without a material the mesh is drawn lit, untextured and not additive.
    c.lit = !m || m->lit;
    c.additive = m && m->blend == Material::Blend::Additive;
    // Only Additive has a flag in the instance, so an alpha just below 1 is what tells a
    // Transparent material with an opaque colour from an opaque one.
    if (m && m->blend == Material::Blend::Transparent && c.color.a >= 1.0f) c.color.a = 0.999f;
    c.layer = Layer();
    frame.meshes.push_back(c);
    return;
  }
  EmitSolid(frame, primitive, model);
}

// `kind` has to be one of the solid kinds. Emit ensures this by handling StickFigure and Mesh
// first, and ShapeOf returns solid kinds only.
void MeshRenderer::EmitSolid(RenderFrame& frame, PrimitiveKind kind, const glm::mat4& model) const {
  const Material* m = sharedMaterial.get();
  MeshInstance s;
  s.model = model;
  s.color = MaterialColor();
  s.texture = m && m->mainTexture ? m->mainTexture.get() : nullptr;
  if (m) s.uvTransform = glm::vec4(m->mainTextureOffset, m->mainTextureScale);
  s.lit = !m || m->lit;
  s.layer = Layer();
  if (s.color.a <= 0.0f) return;  // fully transparent: nothing to see
  frame.Solids(kind).push_back(s);
}

bool FieldCodec<PrimitiveKind>::Read(const nlohmann::json& j, PrimitiveKind& out, LoadContext& ctx) {
  if (j.is_string()) {
    if (auto kind = PrimitiveKindFromName(j.get<std::string>())) {
      out = *kind;
      return true;
    }
    ctx.Error("unknown primitive '" + j.get<std::string>() + "'");
    return false;
  }
  // Numbers follow the enum order: 1 is Sphere, 8 is Mesh, 9 is an error. The range is checked
  // before the cast because the enum is eight bits wide and 256 would wrap to Box.
  if (auto v = JsonReader::Integer<int>(j); v && *v >= 0 && *v <= static_cast<int>(PrimitiveKind::Mesh)) {
    out = static_cast<PrimitiveKind>(*v);
    return true;
  }
  ctx.Error("a primitive is a name such as \"Box\"");
  return false;
}

TV_COMPONENT(MeshRenderer, Renderer) {
  t.Field("primitive", &MeshRenderer::primitive);
  t.Field("size", &MeshRenderer::size);
  t.Field("weapon", &MeshRenderer::weapon);
  t.Field("hat", &MeshRenderer::hat);
  t.Field("weaponColor", &MeshRenderer::weaponColor);
}

}  // namespace tv
