#pragma once
// Stand-in for the navigation module's agent until it lands: walks straight at its destination on flat ground.
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace tv {

class NavMeshAgent : public Component {
 public:
  float speed = 3.5f;             ///< m/s
  float stoppingDistance = 0.f;   ///< halts this close to the destination, m
  bool onNavMesh = true;          ///< tests take an agent off the mesh by clearing it

  bool SetDestination(const glm::vec3& target) {
    destination_ = target;
    hasDestination_ = true;
    return onNavMesh;
  }
  glm::vec3 destination() const { return destination_; }
  bool isStopped() const { return stopped_; }
  void SetIsStopped(bool stopped) { stopped_ = stopped; }
  bool isOnNavMesh() const { return onNavMesh && isActiveAndEnabled(); }

  void Update() override;

 private:
  glm::vec3 destination_{0.f};
  bool hasDestination_ = false;
  bool stopped_ = false;
};

}  // namespace tv
