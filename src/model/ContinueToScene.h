#pragma once
// ContinueToScene: loads another scene as soon as its own starts. Stands in for the colour choice, which goes on to
// the battle scene, until that screen is built.
#include <string>

#include "platform/core/Component.h"

namespace tv {

class ContinueToScene : public Component {
 public:
  /// The scene to load (by name).
  std::string scene = "Game";

 protected:
  void Start() override;
};

}  // namespace tv
