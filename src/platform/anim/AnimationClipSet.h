#pragma once
// The clips of a legacy clip-set animation: by name, each with its length, wrap mode and events.
// Loaded from a JSON asset (assets/anim/<name>.json) and shared by every player that uses it.
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationEvent.h"

namespace tv {

/// What a legacy clip does at its end.
enum class WrapMode {
  Once,          ///< stops at its end; the pose returns to rest
  Loop,          ///< starts over
  PingPong,      ///< plays back and forth
  ClampForever,  ///< holds its last frame and keeps counting as playing
};

struct AnimationClipDef {
  std::string name;
  float length = 1.0f;  ///< seconds, > 0
  WrapMode wrapMode = WrapMode::Once;
  std::vector<AnimationEvent> events;  ///< sorted by normalizedTime
};

class AnimationClipSet {
 public:
  /// Reads a clip set {"clips": [...], "defaultClip"?}. Bad clips are reported and skipped; no usable clip yields null.
  static std::shared_ptr<const AnimationClipSet> FromJson(const nlohmann::json& doc, std::string source,
                                                          std::vector<std::string>& errors);
  /// Builds one in code (tests, generated units). Clips with duplicate names keep the first.
  static std::shared_ptr<const AnimationClipSet> Make(std::vector<AnimationClipDef> clips, std::string source = "");

  const std::string& source() const { return source_; }
  const std::vector<AnimationClipDef>& clips() const { return clips_; }
  /// Index of the clip played when none is named (the first unless the asset says otherwise).
  int defaultClip() const { return defaultClip_; }
  /// Clip index by exact name, or -1.
  int Find(std::string_view name) const;

 private:
  std::string source_;
  std::vector<AnimationClipDef> clips_;
  int defaultClip_ = 0;
};

/// Parses "once", "loop", "pingPong" or "clampForever".
bool ParseWrapMode(std::string_view text, WrapMode& out);

}  // namespace tv
