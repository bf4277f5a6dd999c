#pragma once
// What the battlefield's overlap removers share: a trigger test run when a contact begins and on every physics
// step while it lasts. Each target is destroyed once, however long the contact lasts.
#include <string>

#include "platform/core/Component.h"

namespace tv {

class OverlapRemover : public Component {
 public:
  void OnTriggerEnter(Collider* other) override { Touch(other); }
  void OnTriggerStay(Collider* other) override { Touch(other); }

 protected:
  /// The remover's test on the touching object: true removes (`removeSelf` picks whose object goes).
  virtual bool Removes(const GameObject& other) const = 0;
  bool removeSelf = false;

  /// The road-item and forward-wall test of DestroyOnCollision and DestroyOverlapping.
  static bool RoadItemOrForwardWall(const GameObject& self, const GameObject& other, const std::string& tag,
                                    bool forwardRoadItems, bool walls);

 private:
  void Touch(Collider* other);
  bool removedSelf_ = false;
};

}  // namespace tv
