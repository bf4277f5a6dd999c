/*
 * Builds scene objects, owns their components and drives the component lifecycle. Attach,
 * SetActive and RunAwake all end in ActivateComponent, the one place here that calls Awake and
 * OnEnable. activeInHierarchy_ caches whether an object and all its ancestors are active, and
 * PropagateActive carries changes of it down the tree. While loading_ is set the flags may change,
 * but callbacks wait for RunAwake. Finds by name, path or tag go through the current Engine and
 * yield nothing when there is none.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

namespace tv {

GameObject* GameObject::Create(std::string name, Transform* parent) {
  auto* go = new GameObject();
  go->name_ = std::move(name);
  if (Engine* e = Engine::Current()) e->RegisterObject(go);
  go->transform_ = static_cast<Transform*>(go->Attach(std::unique_ptr<Component>(new Transform()), nullptr));
  if (parent) go->transform_->SetParent(parent, false);
  return go;
}

GameObject::~GameObject() = default;

bool GameObject::IsLive(const Component* c) { return c->IsAlive(); }

Component* GameObject::DetachComponent(Component* c) {
  for (auto it = components_.begin(); it != components_.end(); ++it)
    if (it->get() == c) {
      // Released before the erase, which would otherwise delete the component; the caller now owns
      // it.
      Component* raw = it->release();
      components_.erase(it);
      return raw;
    }
  return nullptr;
}

Component* GameObject::Attach(std::unique_ptr<Component> c, const TypeInfo* type, bool runLifecycle) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  raw->typeInfo_ = type ? type : TypeOf(raw);
  components_.push_back(std::move(c));
  // During Create transform_ is still null, so the cast is what recognises the first Transform.
  if (raw == transform_ || dynamic_cast<Transform*>(raw)) return raw;  // transforms have no lifecycle
  if (Engine* e = Engine::Current()) e->RegisterComponent(raw);
  // On a loading or inactive object nothing runs now; RunAwake or a later activation picks the
  // component up.
  if (runLifecycle && !loading_ && activeInHierarchy_) ActivateComponent(raw);
  return raw;
}

Component* GameObject::AddComponent(std::string_view typeName) {
  const TypeInfo* type = TypeRegistry::Find(typeName);
  if (!type || !type->create) {
    Debug::LogError("AddComponent: unknown component type '" + std::string(typeName) + "' on " + name_);
    return nullptr;
  }
  return Attach(type->create(), type);
}

Component* GameObject::GetComponentByTypeName(std::string_view typeName) const {
  const TypeInfo* type = TypeRegistry::Find(typeName);
  if (!type) return nullptr;
  for (auto& c : components_)
    if (c->IsAlive() && c->typeInfo() && c->typeInfo()->IsA(type)) return c.get();
  return nullptr;
}

// Awake runs once, even for a disabled component; OnEnable needs the component enabled as well.
// Each flag is set before its callback, so a nested activation from inside the callback does not
// call it again.
void GameObject::ActivateComponent(Component* c) {
  if (!c->awake_) {
    c->awake_ = true;
    c->Awake();
  }
  // Tested after Awake, because Awake may have destroyed or disabled the component or deactivated
  // its object.
  if (c->IsAlive() && c->enabled_ && activeInHierarchy_ && !c->enabledCalled_) {
    c->enabledCalled_ = true;
    c->OnEnable();
    if (!c->started_ && Engine::Current()) Engine::Current()->QueueStart(c);
  }
  c->RefreshRunnable();
}

void GameObject::ActivateComponents() {
  // Index loop: Awake may add components to this very object.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c != transform_ && c->IsAlive()) ActivateComponent(c);
  }
}

void GameObject::DeactivateComponents() {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c == transform_ || !c->IsAlive()) continue;
    // OnDisable goes only to components that had OnEnable, which keeps the two paired. Routines
    // below are stopped either way.
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
    c->StopAllCoroutines();
    c->RefreshRunnable();
  }
}

void GameObject::PropagateActive(bool parentActive) {
  bool now = parentActive && activeSelf_;
  // An unchanged result ends the walk. If a parent turns on but this object has activeSelf_ false,
  // the result stays false and the whole subtree is left alone.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (!loading_) {
    if (now)
      ActivateComponents();
    else
      DeactivateComponents();
  }
  // A snapshot: callbacks below may re-parent children (an effect leaving its unit) or add new ones.
  std::vector<Handle<GameObject>> children;
  children.reserve(transform_->children_.size());
  for (Transform* child : transform_->children_) children.emplace_back(child->gameObject());
  // The handle guards against a child destroyed by an earlier callback, and the parent test skips
  // one that has moved away. The current activeInHierarchy_ is passed rather than `now`, since a
  // callback may have toggled this object meanwhile.
  for (const Handle<GameObject>& h : children)
    if (GameObject* child = h.get(); child && child->transform_->parent_ == transform_)
      child->PropagateActive(activeInHierarchy_);
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value || !IsAlive()) return;
  activeSelf_ = value;
  Transform* p = transform_->parent();
  // A root has no parent to hold it back, so it counts as having an active one.
  PropagateActive(p ? p->gameObject()->activeInHierarchy_ : true);
}

void GameObject::RunAwake() {
  // Cleared first, so that a SetActive or AddComponent made inside Awake takes effect at once.
  loading_ = false;
  if (activeInHierarchy_) ActivateComponents();
  // Parents wake before their children. Inactive children are visited too, because their loading_
  // flag must also be cleared. The size is read again each round, as Awake may add children.
  for (size_t i = 0; i < transform_->children_.size(); ++i) transform_->children_[i]->gameObject()->RunAwake();
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  Engine* e = Engine::Current();
  if (!e) return nullptr;
  const std::string_view whole = nameOrPath;
  if (nameOrPath.find('/') != std::string_view::npos) {
    bool rooted = nameOrPath.front() == '/';
    if (rooted) nameOrPath.remove_prefix(1);
    auto slash = nameOrPath.find('/');
    std::string_view head = nameOrPath.substr(0, slash), rest = nameOrPath.substr(slash + 1);
    for (GameObject* go : e->allObjects()) {
      // Only roots can start a path. For "Canvas/GameUI" the root must be named "Canvas"; if its
      // "GameUI" is absent or inactive, the next root of that name is tried.
      if (!go || !go->IsAlive() || go->name_ != head || go->transform_->parent()) continue;
      if (Transform* t = go->transform_->Find(rest); t && t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    if (rooted) return nullptr;
    nameOrPath = whole;  // no such path: a name may itself hold a slash ("Show/hide units")
  }
  for (GameObject* go : e->allObjects())
    if (go && go->IsAlive() && go->activeInHierarchy_ && go->name_ == nameOrPath) return go;
  return nullptr;
}

void GameObject::SetTag(std::string t) {
  if (t == tag_) return;
  // The index is told both tags, so this comes before tag_ is overwritten.
  if (Engine* e = Engine::Current()) e->RetagObject(this, tag_, t);
  tag_ = std::move(t);
}

namespace {
// Calls `visit` for each live active object tagged `tag` until it returns true. "Untagged" is not indexed: it is
// every object that never took a tag, so it is scanned.
template <class Visit>
void ForEachTagged(std::string_view tag, Visit visit) {
  Engine* e = Engine::Current();
  if (!e) return;
  // The full list holds objects of every tag, which is why the loop below compares the tag again.
  // `visit` must not create, destroy or retag objects, since the engine's own list is being
  // iterated.
  const std::vector<GameObject*>* list = tag == GameObject::kUntagged ? &e->allObjects() : e->TaggedObjects(tag);
  if (!list) return;
  for (GameObject* go : *list)
    if (go && go->IsAlive() && go->activeInHierarchy() && go->tag() == tag && visit(go)) return;
}
}  // namespace

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  // The object is never null here, so the first match stops the scan.
  ForEachTagged(tag, [&](GameObject* go) { return (found = go) != nullptr; });
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  ForEachTagged(tag, [&](GameObject* go) {
    out.push_back(go);
    return false;
  });
  return out;
}

int GameObject::CountWithTag(std::string_view tag) {
  int n = 0;
  ForEachTagged(tag, [&](GameObject*) {
    ++n;
    return false;
  });
  return n;
}

namespace detail {

GameObject* ParentObject(const GameObject* go) {
  Transform* p = go->transform()->parent();
  return p ? p->gameObject() : nullptr;
}

// Visits parents before children and returns true as soon as `visit` does, which ends the whole
// walk. An inactive object cuts off its subtree when inactive ones are excluded, as nothing below
// it can be active in the hierarchy.
bool WalkSubtree(const Transform* t, bool includeInactive, const std::function<bool(GameObject*)>& visit) {
  GameObject* go = t->gameObject();
  if (!go->IsAlive() || (!includeInactive && !go->activeInHierarchy())) return false;
  if (visit(go)) return true;
  for (Transform* child : t->children())
    if (WalkSubtree(child, includeInactive, visit)) return true;
  return false;
}

std::vector<GameObject*> AllGameObjects(bool includeInactive) {
  std::vector<GameObject*> out;
  if (Engine* e = Engine::Current())
    for (GameObject* go : e->allObjects())
      if (go && go->IsAlive() && (includeInactive || go->activeInHierarchy())) out.push_back(go);
  return out;
}

}  // namespace detail
}  // namespace tv
