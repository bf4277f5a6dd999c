#pragma once
// Inertia: the battle camera's drag-with-glide mover. One-finger drags become a speed that glides on after the finger
// lifts; the camera stays between four boundary markers. In the action modes the same drags move the view sideways
// and in height, with a pitch that follows the height and the sniper recoil's kick. Sits on the main camera.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Input.h"

namespace tv {

class Inertia : public Component {
 public:
  /// The live instance (set when it starts), or null.
  static inline Handle<Inertia> Instance;

  /// Current speed in screen pixels per frame (x sideways, y the vertical drag); z stays 0.
  glm::vec3 speed{0.f};
  /// Smoothed drag speed, handed to `speed` when the finger lifts.
  glm::vec3 avgSpeed{0.f};
  /// A drag that began inside the drag zone is in progress.
  bool dragging = false;
  /// Decay rate (per second) of the glide in the mouse-axes variant only.
  float lerpSpeed = 0.f;
  /// Touch 0 of the latest drag frame.
  Touch theTouch;
  /// What the drags move: the camera itself or the rig that carries it (MoveCamera replaces it).
  Handle<Transform> refObject;
  /// Boundary markers: only the world x of the first two (sideways) and the world z of the last two (depth) count.
  Handle<Transform> _minXPos;
  Handle<Transform> _maxXPos;
  Handle<Transform> _minZPos;
  Handle<Transform> _maxZPos;

  /// Editor-style input: the mouse axes and left button in place of touch 0. Off in the game, where the window
  /// feeds the mouse in as touch 0.
  static inline bool useMouseAxes = false;

  /// The camera's world x is within 7 of the far sideways marker, or past it.
  bool CameraNearEnemyCastle() const;
  /// The camera's world x is within 10 of the near sideways marker, or past it.
  bool CameraNearPlayerCastle() const;

  /// The primary pointer: touch 0 while a finger is down, else the mouse. Pixels, origin bottom left.
  static glm::vec2 PointerPosition();
  /// The primary pointer went down this frame (touch 0 began, or mouse button 0 was pressed).
  static bool PointerWentDown();
  /// Outside the drag zone: the left tenth and the top 15 % of the screen.
  static bool OutsideDragZone(glm::vec2 screenPoint);

 protected:
  void Start() override;
  void Update() override;

 private:
  // Returns false (and logs once) when a marker or refObject is missing.
  bool HasScene();
  void TouchInput(bool outside);
  void MouseInput(bool outside);
  void SpectatorMove(glm::vec3 cam);
  void SpectatorMoveMouse(glm::vec3 cam);
  void ActionMove(glm::vec3 cam);

  bool loggedMissing_ = false;
};

}  // namespace tv
