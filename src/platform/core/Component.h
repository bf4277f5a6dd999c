#pragma once
// Component: the unit of game behaviour attached to a GameObject, with its lifecycle, delayed calls and routines.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Coroutine.h"
#include "platform/core/Object.h"

namespace tv {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct TypeInfo;

class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  bool enabled() const { return enabled_; }
  /// Disabling stops Update/FixedUpdate/LateUpdate and calls OnDisable; delayed calls and routines go on.
  void SetEnabled(bool value);
  /// Enabled, alive and on an object active in the hierarchy.
  bool isActiveAndEnabled() const { return IsAlive() && awake_ && enabled_ && activeInHierarchy(); }

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;

  // Lifecycle, called by the engine (see docs/frame.md for the order).
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Physics and pointer callbacks.
  virtual void OnTriggerEnter(Collider* other) {}
  virtual void OnTriggerStay(Collider* other) {}
  virtual void OnTriggerExit(Collider* other) {}
  virtual void OnCollisionEnter(const Collision& collision) {}
  /// The pointer went down / up on this object's collider (a ray from the main camera).
  virtual void OnMouseDown() {}
  virtual void OnMouseUp() {}

  /// Calls the reflected method `method` after `delay` seconds of game time (never in the frame it was scheduled).
  void Invoke(std::string_view method, float delay);
  /// As Invoke, then again every `repeatRate` seconds until cancelled.
  void InvokeRepeating(std::string_view method, float delay, float repeatRate);
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view method) const;

  /// Runs `routine` now up to its first wait, then once per frame while it waits; it stops when this component is
  /// destroyed or its object deactivated.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(Coroutine c);
  void StopAllCoroutines();

  /// Called the moment Destroy marks this component as gone, before any other callback of the destroy (the network
  /// layer announces the destroy here, so the announcement keeps its place among the frame's messages).
  virtual void OnDestroyCalled() {}

  /// The reflected type of this component (set by the engine when created by type).
  const TypeInfo* typeInfo() const { return typeInfo_; }
  bool started() const { return started_; }

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Engine;
  friend class Scheduler;
  friend struct LoaderAccess;
  bool activeInHierarchy() const;
  void RefreshRunnable();
  void MarkForDestroy() {
    MarkDestroyed();
    runnable_ = false;
    OnDestroyCalled();
  }
  /// OnDisable (if enabled) and OnDestroy (if it ever woke), once, at the end of the frame of its Destroy.
  void EndForDestroy() {
    if (enabledCalled_) {
      enabledCalled_ = false;
      OnDisable();
    }
    if (awake_) OnDestroy();
  }

  GameObject* gameObject_ = nullptr;
  const TypeInfo* typeInfo_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered and not yet matched by OnDisable
  bool runnable_ = false;       // started, enabled, alive and active: receives Update
  int32_t dispatchIndex_ = -1;  // slot in the engine's per-frame dispatch list
  bool ranRoutine_ = false;     // some routine of this component went past its first wait
  uint32_t pendingInvokes_ = 0;
};

}  // namespace tv

#include "platform/core/GameObject.h"
