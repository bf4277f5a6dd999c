#pragma once
// Stand-in for the single-player touch toggles until they are built: only the move toggle the two-player units read.
namespace tv {

struct Mobile {
  /// In selection mode a tap orders the selected units instead of selecting (lives for the whole run).
  static inline bool selectionModeMove = false;
};

}  // namespace tv
