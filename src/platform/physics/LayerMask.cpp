/*
 * Keeps one table of layer names for the whole process and converts between names, layer numbers
 * and bit masks. GetMask and the data reader both resolve names through NameToLayer, so a rename
 * through SetLayerName affects later lookups, while masks already built keep their bits.
 */
#include "platform/physics/LayerMask.h"

#include <array>
#include <set>

#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsTypes.h"

namespace tv {
namespace {

// Being a local static, the table is built on first use, so it is ready even for calls made during
// static initialization.
std::array<std::string, kPhysicsLayerCount>& Names() {
  static std::array<std::string, kPhysicsLayerCount> names = [] {
    std::array<std::string, kPhysicsLayerCount> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[kIgnoreRaycastLayer] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold an empty string, so an empty search would otherwise match the first of
  // them.
  if (name.empty()) return -1;
  const auto& names = Names();
  // If two layers share a name, the lower number wins.
  for (int i = 0; i < kPhysicsLayerCount; ++i)
    if (names[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kPhysicsLayerCount) return {};
  return Names()[layer];
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kPhysicsLayerCount) {
    Debug::LogError("LayerMask::SetLayerName: layer " + std::to_string(layer) + " is outside 0..31");
    return;
  }
  Names()[layer] = std::move(name);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  static std::set<std::string, std::less<>> reported;
  int mask = 0;
  for (std::string_view n : names) {
    const int layer = NameToLayer(n);
    if (layer >= 0) {
      // Layers 0 and 4 give 1 | 16 = 17; layer 31 sets the sign bit, so such a mask is negative as
      // an int.
      mask |= 1 << layer;
    } else if (reported.emplace(n).second) {
      Debug::LogWarning("LayerMask::GetMask: no layer is named '" + std::string(n) + "'");
    }
  }
  return mask;
}

bool FieldCodec<LayerMask>::Read(const nlohmann::json& j, LayerMask& out, LoadContext& ctx) {
  if (j.is_number_integer()) {
    // A mask is 32 bits: a value with every bit set may be written signed (-1) or unsigned (4294967295).
    if (auto v = JsonReader::Integer<int>(j)) return out.value = *v, true;
    // 4294967295 does not fit an int, so it is read here and the cast turns it into -1.
    if (auto v = JsonReader::Integer<std::uint32_t>(j)) return out.value = static_cast<int>(*v), true;
    ctx.Error("a layer mask is 32 bits");
    return false;
  }
  auto addName = [&](const nlohmann::json& item, int& mask) {
    if (!item.is_string()) {
      ctx.Error("expected a layer name");
      return false;
    }
    const int layer = LayerMask::NameToLayer(item.get<std::string>());
    if (layer < 0) {
      ctx.Error("no layer is named '" + item.get<std::string>() + "'");
      return false;
    }
    mask |= 1 << layer;
    return true;
  };
  int mask = 0;
  if (j.is_string()) {
    // A single bad name fails the read and leaves `out` untouched, whereas a list of only bad
    // names succeeds with mask 0.
    if (!addName(j, mask)) return false;
  } else if (j.is_array()) {
    for (const auto& item : j) addName(item, mask);  // bad names are reported and left out
  } else {
    ctx.Error("expected a layer mask: an integer, a layer name or a list of names");
    return false;
  }
  out.value = mask;
  return true;
}

}  // namespace tv
