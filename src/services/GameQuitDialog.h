#pragma once
// Asks before the app is left: the Back key (Escape) opens a native two-button alert; any answer but "Cancel"
// quits.
#include <string>

#include "platform/core/Component.h"

namespace tv {

class GameQuitDialog : public Component {
 public:
  static constexpr const char* OK = "Ok";
  static constexpr const char* CANCEL = "Cancel";
  static constexpr const char* kTitle = "Torvaline";
  static constexpr const char* kMessage = "Are you sure you want to quit?";

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void alertButtonClickedEvent(const std::string& positiveButton);

 private:
  bool _quitDialogActive = false;  // nothing sets it, so Back always asks first
  uint64_t subscription_ = 0;
};

}  // namespace tv
