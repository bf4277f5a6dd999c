#pragma once
// A native two-button alert; the pressed button's label comes back through `buttonClicked`.
#include <string>

#include "platform/core/Event.h"

namespace tv {

class NativeAlert {
 public:
  virtual ~NativeAlert() = default;
  virtual void Show(const std::string& title, const std::string& message, const std::string& positive,
                    const std::string& negative) = 0;
  /// True while an alert waits for its answer.
  virtual bool IsOpen() const = 0;
  /// Raised with the label of the pressed button.
  static inline Event<std::string> buttonClicked;
};

}  // namespace tv
