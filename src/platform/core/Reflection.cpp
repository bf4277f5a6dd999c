/*
 * Keeps the process-wide table of reflected component types and answers lookups by name or by C++
 * type. Each TypeInfo links to its base by type index, so member lookups and IsA climb that chain
 * through the registry. MethodInfo::Call converts a loosely typed argument to the declared kind
 * before it invokes the bound function.
 */
#include "platform/core/Reflection.h"

#include <map>
#include <unordered_map>

#include "platform/core/Log.h"

namespace tv {

namespace {
// byName owns the infos; byType holds plain pointers to the same heap objects, which stay put as
// the maps grow.
struct Registry {
  std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName;  // ordered: deterministic listings
  std::unordered_map<std::type_index, const TypeInfo*> byType;
};
// Built on first use, because TV_COMPONENT registers types during static initialization, whose
// order across source files is unspecified.
Registry& registry() {
  static Registry r;
  return r;
}
}  // namespace

void TypeRegistry::Add(std::unique_ptr<TypeInfo> info) {
  auto& r = registry();
  const TypeInfo* raw = info.get();
  // Must precede the move below, which empties info.
  r.byType[info->type] = raw;
  r.byName[info->name] = std::move(info);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
  auto& r = registry();
  auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
  auto& r = registry();
  auto it = r.byType.find(type);
  return it == r.byType.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
  std::vector<const TypeInfo*> out;
  for (auto& [name, info] : registry().byName) out.push_back(info.get());
  return out;
}

// Looks up the exact dynamic type, so an unregistered subclass gives null even if its base is
// registered.
const TypeInfo* TypeOf(const Component* c) { return c ? TypeRegistry::Find(std::type_index(typeid(*c))) : nullptr; }

// A type registered as its own base ends the chain, as does an unregistered base.
const TypeInfo* TypeInfo::base() const { return baseType == type ? nullptr : TypeRegistry::Find(baseType); }

// The most derived match wins, so a redeclared field hides the base's.
const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  for (const TypeInfo* t = this; t; t = t->base())
    for (auto& f : t->fields)
      if (f.name == field) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
  for (const TypeInfo* t = this; t; t = t->base())
    for (auto& m : t->methods)
      if (m.name == method) return &m;
  return nullptr;
}

bool TypeInfo::IsA(const TypeInfo* other) const {
  for (const TypeInfo* t = this; t; t = t->base())
    if (t == other) return true;
  return false;
}

namespace {
// Converts a bound argument to the kind the method takes; "" or none gives the kind's default.
MethodArg Convert(const MethodArg& a, ArgKind kind) {
  auto asString = [&]() -> std::string {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
    // Six decimals: 0.5f becomes "0.500000".
    if (auto* f = std::get_if<float>(&a)) return std::to_string(*f);
    if (auto* b = std::get_if<bool>(&a)) return *b ? "true" : "false";
    return {};
  };
  auto asDouble = [&]() -> double {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* b = std::get_if<bool>(&a)) return *b ? 1 : 0;
    if (auto* s = std::get_if<std::string>(&a)) {
      try {
        // Reads a leading number, so "12abc" gives 12; "abc" throws and gives 0.
        return std::stod(*s);
      } catch (...) {
        return 0;
      }
    }
    return 0;
  };
  switch (kind) {
    case ArgKind::None: return std::monostate{};
    // Truncates toward zero: "2.9" gives 2.
    case ArgKind::Int: return static_cast<int>(asDouble());
    case ArgKind::Float: return static_cast<float>(asDouble());
    case ArgKind::String: return asString();
    case ArgKind::Bool:
      // Text is matched exactly, so "2" is false although the int 2 is true.
      if (auto* s = std::get_if<std::string>(&a)) return *s == "true" || *s == "1";
      return asDouble() != 0;
    case ArgKind::Object:
      if (auto* g = std::get_if<GameObject*>(&a)) return *g;
      return static_cast<GameObject*>(nullptr);
  }
  return std::monostate{};
}
}  // namespace

// Conversion matters because the wrappers made by TypeBuilder::Method use std::get, which throws
// when the variant holds another type.
void MethodInfo::Call(Component* target, const MethodArg& a) const {
  if (!target || !target->IsAlive()) return;
  if (arg == ArgKind::None)
    fn(target, std::monostate{});
  else
    fn(target, Convert(a, arg));
}

}  // namespace tv
