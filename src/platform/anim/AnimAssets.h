#pragma once
// Animation assets by path ("anim/Infantry" -> assets/anim/Infantry.json), loaded once and shared for the run.
// Fields of these types are set from data by their asset path.
#include <memory>
#include <string_view>

#include "platform/anim/AnimationClipSet.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"  // completes GameObject for FieldCodec.h
#include "platform/core/FieldCodec.h"

namespace tv {

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;
using AnimationClipSetPtr = std::shared_ptr<const AnimationClipSet>;

struct AnimAssets {
  /// The controller at `path` (without ".json"); null, with one log line naming the file, when missing or unusable.
  /// Problems inside a usable file are logged once as warnings.
  static AnimatorControllerPtr LoadController(std::string_view path);
  /// The legacy clip set at `path`, as above.
  static AnimationClipSetPtr LoadClipSet(std::string_view path);
};

template <>
struct FieldCodec<AnimatorControllerPtr> {
  static bool Read(const nlohmann::json& j, AnimatorControllerPtr& out, LoadContext& ctx);
};
template <>
struct FieldCodec<AnimationClipSetPtr> {
  static bool Read(const nlohmann::json& j, AnimationClipSetPtr& out, LoadContext& ctx);
};

}  // namespace tv
