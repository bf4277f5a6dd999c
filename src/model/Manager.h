#pragma once
// The castle battle's controller. For now only the static outcome flags that other flows read and clear; the
// castle battle fills in the rest.

namespace tv {

class Manager {
 public:
  /// The castle battle is lost: placement and training place and bring out nothing.
  static inline bool gameOver = false;
  /// The castle battle is won: only silences the units' ready sounds.
  static inline bool victory = false;
  /// Enemy units killed since the process started: every unit kind's death raises it.
  static inline int enemiesKilled = 0;
};

}  // namespace tv
