/*
 * Stores a surface's colours and texture settings and builds materials from JSON. Material fields
 * in data are read by the FieldCodec, which sends a path to Load and an inline object straight to
 * FromJson. Load keeps its results in a cache for the life of the process, so users of one path
 * share one material, while each inline object makes its own. Problems are reported through the
 * LoadContext, whose "where" names the entry being read.
 */
#include "platform/render/Material.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteLibrary.h"

namespace tv {

Material::Material(std::string materialName) : name(std::move(materialName)) {}

void Material::SetColor(std::string_view property, glm::vec4 value) {
  if (property == "_Color") {
    color = value;
    return;
  }
  // The map compares string_view keys directly, so a std::string is built only when a property is
  // first added.
  auto it = colors_.find(property);
  if (it == colors_.end()) colors_.emplace(std::string(property), value);
  else it->second = value;
}

glm::vec4 Material::GetColor(std::string_view property) const {
  if (property == "_Color") return color;
  auto it = colors_.find(property);
  return it == colors_.end() ? glm::vec4(1.0f) : it->second;
}

bool Material::HasProperty(std::string_view property) const {
  // The two built-in names are reported even when no texture is set.
  return property == "_Color" || property == "_MainTex" || colors_.contains(property) || offsets_.contains(property);
}

void Material::SetTextureOffset(std::string_view property, glm::vec2 offset) {
  if (property == "_MainTex") {
    mainTextureOffset = offset;
    return;
  }
  auto it = offsets_.find(property);
  if (it == offsets_.end()) offsets_.emplace(std::string(property), offset);
  else it->second = offset;
}

glm::vec2 Material::GetTextureOffset(std::string_view property) const {
  if (property == "_MainTex") return mainTextureOffset;
  auto it = offsets_.find(property);
  return it == offsets_.end() ? glm::vec2(0.0f) : it->second;
}

// Multiplies per channel, alpha included: colour (1, 1, 1, 0.5) with tint (1, 0, 0, 0.5) gives (1,
// 0, 0, 0.25).
glm::vec4 Material::drawColor() const {
  auto it = colors_.find("_TintColor");
  return it == colors_.end() ? color : color * it->second;
}

// The result is not null even for bad input: an entry that cannot be read is reported and the
// material keeps its default for it.
MaterialPtr Material::FromJson(const nlohmann::json& j, LoadContext& ctx, std::string materialName) {
  auto m = std::make_shared<Material>(std::move(materialName));
  if (!j.is_object()) {
    ctx.Error("a material is an asset path or an object");
    return m;
  }
  const std::string base = ctx.where;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    ctx.where = base + "/" + key;  // errors name the entry
    // Every underscore name except "_MainTex" is taken as a colour property. If both "_Color" and
    // "color" are present, "color" wins, because the JSON object is walked in sorted key order.
    if (key == "color" || (key.size() > 1 && key[0] == '_' && key != "_MainTex")) {
      glm::vec4 c(1.0f);
      if (detail::ReadColor(it.value(), c, ctx)) m->SetColor(key == "color" ? "_Color" : key, c);
    } else if (key == "texture" && it.value().is_string()) {
      if (auto sprite = SpriteLibrary::Load(it.value().get<std::string>())) m->mainTexture = sprite->texture();
      else ctx.Error("no texture '" + it.value().get<std::string>() + "'");
    } else if (key == "offset" || key == "scale") {
      glm::vec2 v(0.0f);
      if (detail::ReadFloats(it.value(), &v.x, 2, ctx)) (key == "offset" ? m->mainTextureOffset : m->mainTextureScale) = v;
    } else if (key == "lit" && it.value().is_boolean()) {
      m->lit = it.value().get<bool>();
    } else if (key == "blend" && it.value().is_string()) {
      const std::string b = it.value().get<std::string>();
      if (b == "Opaque") m->blend = Blend::Opaque;
      else if (b == "Transparent") m->blend = Blend::Transparent;
      else if (b == "Additive") m->blend = Blend::Additive;
      else ctx.Error("unknown material blend '" + b + "'");
    } else if (key != "name") {
      // A known key with a value of the wrong type lands here too, so "lit": 1 is reported as an
      // unknown entry. "name" is let through because Load reads it.
      ctx.Error("unknown material entry '" + key + "'");
    }
  }
  // Puts back the caller's position, so that later errors are not blamed on the last entry read
  // here.
  ctx.where = base;
  return m;
}

MaterialPtr Material::Load(std::string_view path) {
  static std::map<std::string, MaterialPtr, std::less<>> cache;
  // Keyed by the assets folder too: an engine pointed at other assets must not get the last one's materials.
  const std::string key = (Assets::Root() / std::string(path)).string();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  MaterialPtr result;
  if (auto json = Assets::LoadJson(path)) {
    LoadContext ctx;
    ctx.file = std::string(path);
    const std::string stem = std::filesystem::path(std::string(path)).stem().string();
    try {
      // The name comes from a string "name" entry, else from the file name:
      // "materials/Ground.json" becomes "Ground".
      result = FromJson(*json, ctx, json->is_object() && json->contains("name") && (*json)["name"].is_string()
                                        ? (*json)["name"].get<std::string>()
                                        : stem);
    } catch (const std::exception& e) {  // nothing in a data file may stop the game
      ctx.Error(e.what());
      result = nullptr;
    }
  }
  // Failures are stored as null as well, so a missing or broken file is not read again on the next
  // request.
  cache.emplace(key, result);
  return result;
}

// JSON null is a valid value that clears the field. A path that fails to load also leaves null but
// returns false, while a value of any other type leaves the field as it was.
bool FieldCodec<MaterialPtr>::Read(const nlohmann::json& j, MaterialPtr& out, LoadContext& ctx) {
  if (j.is_null()) {
    out = nullptr;
    return true;
  }
  if (j.is_string()) {
    out = Material::Load(j.get<std::string>());
    if (!out) ctx.Error("no material '" + j.get<std::string>() + "'");
    return out != nullptr;
  }
  if (j.is_object()) {
    // Counts as read even when some entries inside were bad; those have been reported through ctx.
    out = Material::FromJson(j, ctx, "inline");
    return true;
  }
  ctx.Error("a material is an asset path or an object");
  return false;
}

}  // namespace tv
