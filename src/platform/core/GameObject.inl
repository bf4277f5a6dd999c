#pragma once
// Template members of GameObject and Component that need Transform complete.
#include <functional>

namespace tv {

namespace detail {
// Depth-first walk over a transform subtree; stops when `visit` returns true.
bool WalkSubtree(const Transform* t, bool includeInactive, const std::function<bool(GameObject*)>& visit);
std::vector<GameObject*> AllGameObjects(bool includeInactive);
// Out of line so that this file needs no complete Transform (Transform.h reaches here through Component.h).
GameObject* ParentObject(const GameObject* go);
}  // namespace detail

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  T* found = nullptr;
  detail::WalkSubtree(transform_, includeInactive, [&](GameObject* go) { return (found = go->GetComponent<T>()) != nullptr; });
  return found;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  detail::WalkSubtree(transform_, includeInactive, [&](GameObject* go) {
    for (T* c : go->GetComponents<T>()) out.push_back(c);
    return false;
  });
  return out;
}

template <class T> T* GameObject::GetComponentInParent() const {
  for (const GameObject* go = this; go; go = detail::ParentObject(go))
    if (T* c = go->template GetComponent<T>()) return c;
  return nullptr;
}

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }

template <class T> T* FindObjectOfType(bool includeInactive) {
  for (GameObject* go : detail::AllGameObjects(includeInactive))
    if (T* c = go->GetComponent<T>()) return c;
  return nullptr;
}

template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  for (GameObject* go : detail::AllGameObjects(includeInactive))
    for (T* c : go->GetComponents<T>()) out.push_back(c);
  return out;
}

}  // namespace tv
