#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/core/FieldCodec.h"
#include "platform/render/Texture2D.h"

namespace tv {

class Material;
/// Materials are shared by reference: renderers that hold the same pointer change together.
using MaterialPtr = std::shared_ptr<Material>;

/// How a surface looks: a main colour, named colour properties ("_TintColor"), a texture with offset and
/// scale, and how it is drawn (lit or not, opaque, blended or glowing).
class Material {
 public:
  enum class Blend { Opaque, Transparent, Additive };

  explicit Material(std::string name = {});

  std::string name;
  /// The main colour ("_Color"); alpha below 1 draws blended.
  glm::vec4 color{1.0f};
  std::shared_ptr<Texture2D> mainTexture;
  glm::vec2 mainTextureOffset{0.0f};
  glm::vec2 mainTextureScale{1.0f};
  bool lit = true;
  Blend blend = Blend::Opaque;

  /// "_Color" is the main colour; any other name is a property of its own (created on first set).
  void SetColor(std::string_view property, glm::vec4 value);
  /// The property's value; white (and nothing created) when the material has no such property.
  glm::vec4 GetColor(std::string_view property) const;
  bool HasProperty(std::string_view property) const;
  /// "_MainTex" is the main texture's offset; other names are kept for reading back.
  void SetTextureOffset(std::string_view property, glm::vec2 offset);
  glm::vec2 GetTextureOffset(std::string_view property) const;

  /// The colour the renderer draws with: the main colour times "_TintColor" when the material has one.
  glm::vec4 drawColor() const;

  /// A material asset by path below the assets folder ("materials/Ground.json"), loaded once and shared.
  /// A missing or malformed file is logged and gives null.
  static MaterialPtr Load(std::string_view path);
  /// Builds a material from JSON: {"color": [r,g,b,a], "_TintColor": ..., "texture": "sprites/x.png",
  /// "lit": true, "blend": "Opaque" | "Transparent" | "Additive"}. Bad entries are logged through `ctx`.
  static MaterialPtr FromJson(const nlohmann::json& j, LoadContext& ctx, std::string name);

 private:
  std::map<std::string, glm::vec4, std::less<>> colors_;
  std::map<std::string, glm::vec2, std::less<>> offsets_;
};

/// Material fields in scene and template data: an asset path, or an inline object as Material::FromJson reads.
template <>
struct FieldCodec<MaterialPtr> {
  static bool Read(const nlohmann::json& j, MaterialPtr& out, LoadContext& ctx);
};

}  // namespace tv
