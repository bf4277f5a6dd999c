#pragma once
// Reflection: each component type registers its name, data fields and callable methods once. Scene files,
// templates, button bindings, animation events and delayed calls all go through these tables.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"

namespace tv {

/// The argument a reflected method takes: none, or one int/float/string/bool/object.
enum class ArgKind { None, Int, Float, String, Bool, Object };
using MethodArg = std::variant<std::monostate, int, float, std::string, bool, GameObject*>;

struct MethodInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component*, const MethodArg&)> fn;
  /// Calls on `target`; an argument of another kind is converted where sensible, otherwise defaulted.
  void Call(Component* target, const MethodArg& a) const;
};

struct FieldInfo {
  std::string name;
  std::function<bool(void* object, const nlohmann::json& value, LoadContext& ctx)> read;
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::type_index baseType = typeid(void);
  std::function<std::unique_ptr<Component>()> create;  // null for abstract types
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;

  const TypeInfo* base() const;
  /// Looks the name up here, then in the base types.
  const FieldInfo* FindField(std::string_view field) const;
  const MethodInfo* FindMethod(std::string_view method) const;
  bool IsA(const TypeInfo* other) const;
};

class TypeRegistry {
 public:
  static void Add(std::unique_ptr<TypeInfo> info);
  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo* Find(std::type_index type);
  static std::vector<const TypeInfo*> All();
};

/// The reflected type of a live component (its most derived registered type), or null.
const TypeInfo* TypeOf(const Component* c);

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}
  /// The table being built (modules keep their own per-type declarations keyed by it).
  TypeInfo& info() { return info_; }

  template <class C, class M>
  TypeBuilder& Field(std::string name, M C::*member) {
    info_.fields.push_back({std::move(name), [member](void* obj, const nlohmann::json& j, LoadContext& ctx) {
                              return FieldCodec<M>::Read(j, static_cast<T*>(obj)->*member, ctx);
                            }});
    return *this;
  }

  template <class C, class R>
  TypeBuilder& Method(std::string name, R (C::*fn)()) {
    info_.methods.push_back({std::move(name), ArgKind::None, [fn](Component* c, const MethodArg&) {
                               Invoke0(static_cast<T*>(c), fn);
                             }});
    return *this;
  }
  template <class C, class R, class A>
  TypeBuilder& Method(std::string name, R (C::*fn)(A)) {
    using Arg = std::remove_cvref_t<A>;
    info_.methods.push_back({std::move(name), KindOf<Arg>(), [fn](Component* c, const MethodArg& a) {
                               auto* self = static_cast<T*>(c);
                               if constexpr (std::is_same_v<R, Routine>)
                                 self->StartCoroutine((self->*fn)(std::get<Arg>(a)));
                               else
                                 (self->*fn)(std::get<Arg>(a));
                             }});
    return *this;
  }

 private:
  template <class C, class R>
  static void Invoke0(T* self, R (C::*fn)()) {
    if constexpr (std::is_same_v<R, Routine>)
      self->StartCoroutine((self->*fn)());
    else
      (self->*fn)();
  }
  template <class Arg>
  static constexpr ArgKind KindOf() {
    if constexpr (std::is_same_v<Arg, int>) return ArgKind::Int;
    else if constexpr (std::is_same_v<Arg, float>) return ArgKind::Float;
    else if constexpr (std::is_same_v<Arg, std::string>) return ArgKind::String;
    else if constexpr (std::is_same_v<Arg, bool>) return ArgKind::Bool;
    else {
      static_assert(std::is_same_v<Arg, GameObject*>, "reflected methods take int, float, std::string, bool or GameObject*");
      return ArgKind::Object;
    }
  }
  TypeInfo& info_;
};

template <class T>
bool RegisterComponentType(const char* name, std::type_index base, void (*reflect)(TypeBuilder<T>&)) {
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  info->type = typeid(T);
  info->baseType = base;
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
    info->create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
  TypeBuilder<T> builder(*info);
  reflect(builder);
  TypeRegistry::Add(std::move(info));
  return true;
}

}  // namespace tv

/// Registers a component type with its reflected base (or Component), followed by the body that declares its
/// fields and methods through `t`:  TV_COMPONENT(Gun, Component) { t.Field("damage", &Gun::damage); }
#define TV_COMPONENT(Type, Base)                                                                          \
  static void tvReflect_##Type(::tv::TypeBuilder<Type>& t);                                               \
  [[maybe_unused]] static const bool tvRegistered_##Type =                                                \
      ::tv::RegisterComponentType<Type>(#Type, typeid(Base), &tvReflect_##Type);                           \
  static void tvReflect_##Type([[maybe_unused]] ::tv::TypeBuilder<Type>& t)

/// As TV_COMPONENT for a type whose data name differs from its C++ name ("Trails.TrailEmitter" for
/// Trails::TrailEmitter); `Ident` is any unique identifier for the registration.
#define TV_COMPONENT_NAMED(Type, Ident, Name, Base)                                                       \
  static void tvReflect_##Ident(::tv::TypeBuilder<Type>& t);                                              \
  [[maybe_unused]] static const bool tvRegistered_##Ident =                                               \
      ::tv::RegisterComponentType<Type>(Name, typeid(Base), &tvReflect_##Ident);                          \
  static void tvReflect_##Ident([[maybe_unused]] ::tv::TypeBuilder<Type>& t)
