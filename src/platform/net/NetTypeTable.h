#pragma once
// What a networked component declares in its reflection table: commands, remote calls and synchronized fields, by
// name. Ids are positions in declaration order (base types first), so two processes of one build derive them alike;
// the handshake compares a hash of every table so that builds that differ never talk.
//
//   TV_COMPONENT(Probe, NetComponent) {
//     tv::NetMembers n(t);
//     n.Command("CmdMove", &Probe::CmdMove);     // void CmdMove(glm::vec3 to, int speed)
//     n.Rpc("RpcMoved", &Probe::RpcMoved);
//     n.Sync("target", &Probe::target);          // tv::SyncVar<glm::vec3> target;  bit 1
//   }
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Reflection.h"
#include "platform/net/NetCodec.h"

namespace tv {

class NetComponent;

enum class NetCallKind : uint8_t { Command, Rpc };

struct NetMethod {
  std::string name;
  NetCallKind kind;
  std::vector<NetType> params;
  std::function<void(NetComponent*, std::vector<NetArg>&)> call;
};

/// A synchronized field's storage, as the tables see it.
class SyncVarBase {
 public:
  uint32_t bit() const { return bit_; }

 protected:
  friend class NetComponent;
  void MarkDirty() {
    if (mask_) *mask_ |= bit_;
  }
  uint32_t bit_ = 0;
  uint32_t* mask_ = nullptr;  // the owning component's dirty mask, bound when it joins a session
};

/// A synchronized field: written on the server through Set, which marks its dirty bit only when the value changes.
template <class T>
class SyncVar : public SyncVarBase {
 public:
  SyncVar() = default;
  SyncVar(T v) : value_(std::move(v)) {}  // NOLINT: a default in the member's declaration
  const T& get() const { return value_; }
  operator const T&() const { return value_; }  // NOLINT
  void Set(const T& v) {
    if (v == value_) return;
    value_ = v;
    MarkDirty();
  }
  /// Sets without marking (what a received update does).
  void Assign(const T& v) { value_ = v; }

 private:
  T value_{};
};

struct NetSyncField {
  std::string name;
  NetType type;
  std::function<SyncVarBase*(NetComponent*)> var;
  std::function<void(NetComponent*, NetWriter&)> write;
  /// Reads one value; assigns it when `apply`.
  std::function<bool(NetComponent*, NetReader&, bool apply)> read;
};

namespace detail {
template <class V> void WriteTyped(NetWriter& w, const V& v) {
  if constexpr (std::is_same_v<V, float>) w.Float(v);
  else if constexpr (std::is_same_v<V, int>) w.Int(static_cast<uint32_t>(v));
  else if constexpr (std::is_same_v<V, bool>) w.Bool(v);
  else if constexpr (std::is_same_v<V, std::string>) w.String(v);
  else if constexpr (std::is_same_v<V, glm::vec3>) w.Vector(v);
  else if constexpr (std::is_same_v<V, glm::quat>) w.Rotation(v);
  else if constexpr (std::is_same_v<V, glm::vec4>) w.Colour(v);
  else w.Int(v.value);  // NetId
}
template <class V> bool ReadTyped(NetReader& r, V& v) {
  if constexpr (std::is_same_v<V, float>) return r.Float(v);
  else if constexpr (std::is_same_v<V, int>) {
    uint32_t u;
    if (!r.Int(u)) return false;
    v = static_cast<int>(u);
    return true;
  } else if constexpr (std::is_same_v<V, bool>) return r.Bool(v);
  else if constexpr (std::is_same_v<V, std::string>) return r.String(v);
  else if constexpr (std::is_same_v<V, glm::vec3>) return r.Vector(v);
  else if constexpr (std::is_same_v<V, glm::quat>) return r.Rotation(v);
  else if constexpr (std::is_same_v<V, glm::vec4>) return r.Colour(v);
  else return r.Int(v.value);  // NetId
}
}  // namespace detail

/// Every net declaration of one component type, its bases' first.
struct NetTable {
  std::vector<NetMethod> methods;
  std::vector<NetSyncField> syncs;  // at most 32
  int FindMethod(std::string_view name) const;
};

/// The merged table of `type` (null when it declares nothing, nor do its bases).
const NetTable* NetTableOf(const TypeInfo* type);
/// A hash of every registered table: names, kinds, parameter and field types.
uint32_t NetSchemaHash();

namespace detail {
NetTable& OwnNetTable(const TypeInfo& type);
template <class A> constexpr NetType NetTypeFor() {
  using T = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<T, float>) return NetType::Float;
  else if constexpr (std::is_same_v<T, int>) return NetType::Int;
  else if constexpr (std::is_same_v<T, bool>) return NetType::Bool;
  else if constexpr (std::is_same_v<T, std::string>) return NetType::String;
  else if constexpr (std::is_same_v<T, glm::vec3>) return NetType::Vector;
  else if constexpr (std::is_same_v<T, glm::quat>) return NetType::Rotation;
  else if constexpr (std::is_same_v<T, glm::vec4>) return NetType::Colour;
  else if constexpr (std::is_same_v<T, GameObject*>) return NetType::Object;
  else {
    static_assert(std::is_same_v<T, NetId>, "net parameters are float, int, bool, std::string, glm::vec3, glm::quat, Color, GameObject* or NetId");
    return NetType::Id;
  }
}
}  // namespace detail

/// Declares net members inside a TV_COMPONENT body.
template <class T>
class NetMembers {
 public:
  explicit NetMembers(TypeBuilder<T>& t) : table_(detail::OwnNetTable(t.info())) {}

  template <class C, class... A>
  NetMembers& Command(std::string name, void (C::*fn)(A...)) {
    return Add(std::move(name), NetCallKind::Command, fn);
  }
  template <class C, class... A>
  NetMembers& Rpc(std::string name, void (C::*fn)(A...)) {
    return Add(std::move(name), NetCallKind::Rpc, fn);
  }
  template <class C, class V>
  NetMembers& Sync(std::string name, SyncVar<V> C::*member) {
    static_assert(!std::is_same_v<V, GameObject*>, "a synchronized field holds a value, not an object");
    table_.syncs.push_back({std::move(name), detail::NetTypeFor<V>(),
                            [member](NetComponent* c) -> SyncVarBase* { return &(static_cast<T*>(c)->*member); },
                            [member](NetComponent* c, NetWriter& w) { detail::WriteTyped(w, (static_cast<T*>(c)->*member).get()); },
                            [member](NetComponent* c, NetReader& r, bool apply) {
                              V v{};
                              if (!detail::ReadTyped(r, v)) return false;
                              if (apply) (static_cast<T*>(c)->*member).Assign(v);
                              return true;
                            }});
    return *this;
  }

 private:
  template <class C, class... A>
  NetMembers& Add(std::string name, NetCallKind kind, void (C::*fn)(A...)) {
    NetMethod m{std::move(name), kind, {detail::NetTypeFor<A>()...}, {}};
    m.call = [fn](NetComponent* c, std::vector<NetArg>& args) {
      Apply(static_cast<T*>(c), fn, args, std::index_sequence_for<A...>{});
    };
    table_.methods.push_back(std::move(m));
    return *this;
  }
  template <class C, class... A, size_t... I>
  static void Apply(T* self, void (C::*fn)(A...), std::vector<NetArg>& args, std::index_sequence<I...>) {
    (self->*fn)(std::get<std::remove_cvref_t<A>>(std::move(args[I]))...);
  }
  NetTable& table_;
};

}  // namespace tv
