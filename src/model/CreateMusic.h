#pragma once
// CreateMusic: when its scene starts, brings the one music object of the run under itself: the "Music" that a
// previous battle scene carried across the load, or a new one from the template "Music/Music".
#include <string_view>

#include "platform/core/Component.h"

namespace tv {

class CreateMusic : public Component {
 public:
  static constexpr std::string_view MusicName = "Music";
  static constexpr std::string_view MusicTemplate = "Music/Music";

 protected:
  void Start() override;
};

}  // namespace tv
