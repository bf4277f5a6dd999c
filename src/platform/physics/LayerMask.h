// LayerMask: a set of object layers as one bit each, with the layer names the game and its data use.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/FieldCodec.h"

namespace tv {

struct LayerMask {
  int value = 0;  ///< bit i set: layer i is in the set

  LayerMask() = default;
  LayerMask(int mask) : value(mask) {}  // NOLINT: a mask is an int, as the game writes it
  operator int() const { return value; }

  /// The mask of the named layers; unknown names are logged once each and left out.
  static int GetMask(std::initializer_list<std::string_view> names);
  /// The layer with this name, or -1.
  static int NameToLayer(std::string_view name);
  /// The layer's name, or "" for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  /// Names a layer (0 .. 31) for the whole run. Built in: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
  /// 4 "Water", 5 "UI".
  static void SetLayerName(int layer, std::string name);
};

/// In data: a mask as an integer, one layer name, or a list of layer names.
template <>
struct FieldCodec<LayerMask> {
  static bool Read(const nlohmann::json& j, LayerMask& out, LoadContext& ctx);
};

}  // namespace tv
