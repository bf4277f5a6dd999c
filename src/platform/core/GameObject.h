#pragma once
// GameObject: a named node of the scene that carries a Transform and components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"

namespace tv {

class Component;
class Transform;
struct TypeInfo;

class GameObject final : public Object {
 public:
  /// Creates an empty active object (with its Transform) under `parent`, or at the scene root.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  /// The tag of an object that never took one.
  static constexpr std::string_view kUntagged = "Untagged";
  const std::string& tag() const { return tag_; }
  /// Tags are indexed by the engine, so finds and counts by tag visit only the objects that carry the tag.
  void SetTag(std::string t);
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void SetLayer(int l) { layer_ = l; }

  Transform* transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Activation runs Awake (first time) and OnEnable down the hierarchy; deactivation runs OnDisable and stops
  /// the routines of every component below.
  void SetActive(bool value);

  /// Survives scene loads (only meaningful on root objects).
  void DontDestroyOnLoad() { keepAlive_ = true; }
  bool keepAlive() const { return keepAlive_; }

  template <class T> T* AddComponent() {
    auto owned = std::make_unique<T>();
    T* raw = owned.get();
    Attach(std::move(owned), nullptr);
    return raw;
  }
  /// Adds a component by its reflected type name; null (and a log line) for an unknown type.
  Component* AddComponent(std::string_view typeName);

  template <class T> T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && IsLive(c.get())) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && IsLive(c.get())) out.push_back(t);
    return out;
  }
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;
  Component* GetComponentByTypeName(std::string_view typeName) const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// The first active object at this path from a root ("Canvas/GameUI"), else the first active object with this
  /// name (a name may hold a slash: "Show/hide units"); a path starting with "/" is a path only.
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  /// Active objects with this tag, in the order they took it.
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  /// How many active objects carry this tag (no list is made).
  static int CountWithTag(std::string_view tag);

  /// Internal: attach a component created by the loader (fields set before Awake).
  Component* Attach(std::unique_ptr<Component> c, const TypeInfo* type, bool runLifecycle = true);
  /// Internal: runs Awake/OnEnable for the components of this object and its children (after loading).
  void RunAwake();

 private:
  friend class Engine;
  friend class Transform;
  friend struct LoaderAccess;
  GameObject() = default;
  static bool IsLive(const Component* c);
  /// Takes a destroyed component off this object; the engine frees it at the end of the frame.
  Component* DetachComponent(Component* c);
  void PropagateActive(bool parentActive);
  void ActivateComponents();
  void ActivateComponent(Component* c);
  void DeactivateComponents();

  std::string name_;
  std::string tag_{kUntagged};
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool keepAlive_ = false;
  bool loading_ = false;  // created by the loader: lifecycle waits for RunAwake
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

/// The first live component of type T on an active object (or any object with includeInactive).
template <class T> T* FindObjectOfType(bool includeInactive = false);
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false);

}  // namespace tv

#include "platform/core/Transform.h"
#include "platform/core/GameObject.inl"
