#pragma once
// EngineSystem: how a platform module (physics, navigation, animation, audio, rendering) runs inside the frame.
#include <functional>
#include <memory>
#include <string>

namespace tv {

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  /// After a scene's objects exist and are awake (build the navigation mesh here).
  virtual void OnSceneLoaded() {}
  /// Right after the frame's input, before any Start or Update, at every time scale (network messages arrive here).
  virtual void AfterInput() {}
  /// Once per fixed step, after every component's FixedUpdate (physics steps here).
  virtual void FixedStep(float dt) {}
  /// After components' Update, the due delayed calls and the routines; `dt` is the scaled frame delta.
  virtual void Update(float dt) {}
  /// After components' LateUpdate.
  virtual void LateUpdate(float dt) {}
  /// Last thing of the frame, after rendering and the release of destroyed objects (network messages leave here).
  virtual void FrameEnd() {}
};

namespace detail {
struct SystemFactory {
  int order;
  std::string name;
  std::function<std::unique_ptr<EngineSystem>()> create;
};
int RegisterSystemFactory(SystemFactory f);
}  // namespace detail

}  // namespace tv

/// Registers an EngineSystem type; every Engine creates one instance of each, in ascending `order`.
#define TV_ENGINE_SYSTEM(Type, order)                                                                   \
  static const int tvSystemRegistered_##Type = ::tv::detail::RegisterSystemFactory(                    \
      {order, #Type, [] { return std::unique_ptr<::tv::EngineSystem>(std::make_unique<Type>()); }})
