#pragma once
// FieldCodec<T>: how a reflected field of type T is read from scene and template JSON. Modules add
// specialisations for their own asset types (clips, sprites, materials...).
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Object.h"

namespace tv {

class GameObject;
class Component;
struct Template;

using Color = glm::vec4;

/// What a loader knows while it reads fields: where it is (for error lines) and how to resolve object paths.
class LoadContext {
 public:
  std::string file;                    // "scenes/Game.json"
  std::string where;                   // JSON location of the value being read ("/objects/3/components/0/speed")
  std::vector<GameObject*> roots;      // path resolution: the scene's roots, or the template's root
  std::vector<std::function<void()>> fixups;  // run after every object of the load exists
  int errors = 0;

  /// Logs "file: where: message" once and counts it.
  void Error(std::string_view message);
  /// An object by path: "Root/Child/Leaf" from the roots; in a template, a path from its root ("" is the root).
  GameObject* ResolvePath(std::string_view path) const;
  bool templateMode = false;
  bool quiet = false;  // count errors without logging them (already reported once)
};

/// A reference to a template (prefab) by resource path. The template stays cached while any Prefab holds it;
/// Resources::UnloadUnusedAssets drops the others.
struct Prefab {
  const Template* tmpl = nullptr;
  std::string path;
  std::shared_ptr<const Template> hold;  ///< keeps `tmpl` alive
  explicit operator bool() const { return tmpl != nullptr; }
};

template <class T>
struct FieldCodec;  // no codec: the field's type cannot be set from data

namespace detail {
bool ReadFloats(const nlohmann::json& j, float* out, int n, LoadContext& ctx);
bool ReadColor(const nlohmann::json& j, glm::vec4& out, LoadContext& ctx);
void FixupHandle(const nlohmann::json& j, LoadContext& ctx, std::function<void(GameObject*)> assign);
bool ReadPrefab(const nlohmann::json& j, Prefab& out, LoadContext& ctx);
}  // namespace detail

template <>
struct FieldCodec<bool> {
  static bool Read(const nlohmann::json& j, bool& out, LoadContext& ctx) {
    if (j.is_boolean()) return out = j.get<bool>(), true;
    if (j.is_number_integer()) return out = j.is_number_unsigned() ? j.get<std::uint64_t>() != 0 : j.get<std::int64_t>() != 0, true;
    ctx.Error("expected a boolean");
    return false;
  }
};

template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct FieldCodec<T> {
  static bool Read(const nlohmann::json& j, T& out, LoadContext& ctx) {
    if (auto v = JsonReader::Integer<T>(j)) return out = *v, true;
    if (j.is_number())
      ctx.Error("expected a whole number from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
                std::to_string(std::numeric_limits<T>::max()));
    else
      ctx.Error("expected an integer");
    return false;
  }
};

template <class T>
  requires std::is_floating_point_v<T>
struct FieldCodec<T> {
  static bool Read(const nlohmann::json& j, T& out, LoadContext& ctx) {
    if (auto v = JsonReader::Float(j)) return out = static_cast<T>(*v), true;
    ctx.Error(j.is_number() ? "number out of range" : "expected a number");
    return false;
  }
};

template <class T>
  requires std::is_enum_v<T>
struct FieldCodec<T> {
  static bool Read(const nlohmann::json& j, T& out, LoadContext& ctx) {
    if (auto v = JsonReader::Integer<int>(j)) return out = static_cast<T>(*v), true;
    ctx.Error("expected an integer (enum value)");
    return false;
  }
};

template <>
struct FieldCodec<std::string> {
  static bool Read(const nlohmann::json& j, std::string& out, LoadContext& ctx) {
    if (j.is_string()) return out = j.get<std::string>(), true;
    ctx.Error("expected a string");
    return false;
  }
};

template <>
struct FieldCodec<glm::vec2> {
  static bool Read(const nlohmann::json& j, glm::vec2& out, LoadContext& ctx) { return detail::ReadFloats(j, &out.x, 2, ctx); }
};
template <>
struct FieldCodec<glm::vec3> {
  static bool Read(const nlohmann::json& j, glm::vec3& out, LoadContext& ctx) { return detail::ReadFloats(j, &out.x, 3, ctx); }
};
/// vec4 doubles as Color: [r,g,b], [r,g,b,a] or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<glm::vec4> {
  static bool Read(const nlohmann::json& j, glm::vec4& out, LoadContext& ctx) { return detail::ReadColor(j, out, ctx); }
};
/// Rotations are written as Euler degrees [x,y,z] (or a quaternion [x,y,z,w]).
template <>
struct FieldCodec<glm::quat> {
  static bool Read(const nlohmann::json& j, glm::quat& out, LoadContext& ctx);
};

template <>
struct FieldCodec<Prefab> {
  static bool Read(const nlohmann::json& j, Prefab& out, LoadContext& ctx) { return detail::ReadPrefab(j, out, ctx); }
};

/// An object reference by path; a Handle<Component type> takes that component of the object at the path.
template <class T>
struct FieldCodec<Handle<T>> {
  static bool Read(const nlohmann::json& j, Handle<T>& out, LoadContext& ctx) {
    if (j.is_null()) return out.reset(), true;
    if (!j.is_string()) {
      ctx.Error("expected an object path");
      return false;
    }
    Handle<T>* target = &out;
    detail::FixupHandle(j, ctx, [target, &ctx](GameObject* go) {
      if constexpr (std::is_same_v<T, GameObject>) {
        *target = go;
      } else {
        T* c = go->template GetComponent<T>();
        if (!c) ctx.Error("the object has no component of the field's type");
        *target = c;
      }
    });
    return true;
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static bool Read(const nlohmann::json& j, std::vector<T>& out, LoadContext& ctx) {
    if (!j.is_array()) {
      ctx.Error("expected a list");
      return false;
    }
    out.clear();
    out.resize(j.size());  // sized first so that fix-ups can hold element addresses
    const std::string base = ctx.where;
    for (size_t i = 0; i < j.size(); ++i) {
      ctx.where = base + "/" + std::to_string(i);
      FieldCodec<T>::Read(j[i], out[i], ctx);
    }
    ctx.where = base;
    return true;
  }
};

/// Plain structs in lists and fields: give the struct
///   static void ReflectFields(tv::StructFields<Troop>& f) { f.Field("price", &Troop::price); }
template <class T>
class StructFields {
 public:
  template <class M>
  StructFields& Field(std::string name, M T::*member) {
    fields_.push_back({std::move(name), [member](T& obj, const nlohmann::json& j, LoadContext& ctx) {
                         return FieldCodec<M>::Read(j, obj.*member, ctx);
                       }});
    return *this;
  }
  struct Entry {
    std::string name;
    std::function<bool(T&, const nlohmann::json&, LoadContext&)> read;
  };
  std::vector<Entry> fields_;
};

template <class T>
concept ReflectedStruct = requires(StructFields<T>& f) { T::ReflectFields(f); };

template <ReflectedStruct T>
struct FieldCodec<T> {
  static const StructFields<T>& Fields() {
    static const StructFields<T> fields = [] {
      StructFields<T> f;
      T::ReflectFields(f);
      return f;
    }();
    return fields;
  }
  static bool Read(const nlohmann::json& j, T& out, LoadContext& ctx) {
    if (!j.is_object()) {
      ctx.Error("expected an object");
      return false;
    }
    const std::string base = ctx.where;
    for (auto it = j.begin(); it != j.end(); ++it) {
      ctx.where = base + "/" + it.key();
      bool known = false;
      for (auto& f : Fields().fields_)
        if (f.name == it.key()) {
          f.read(out, it.value(), ctx);
          known = true;
          break;
        }
      if (!known) ctx.Error("unknown field '" + it.key() + "'");
    }
    ctx.where = base;
    return true;
  }
};

}  // namespace tv
