#pragma once
// Small readers for the animation assets: each checks one JSON value and reports a problem as
// "<file>: <location>: <what>", so a bad asset names where it went wrong and the loader falls back.
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationEvent.h"

namespace tv::animjson {

/// Collects problems while one asset is read.
struct Report {
  std::string source;               ///< asset path, for the messages
  std::vector<std::string>* errors;  ///< where the messages go (not owned, outlives the read)
  void Error(std::string_view where, std::string_view what) const;
};

/// A finite number at `key`, or `fallback` when absent; a value of the wrong kind is reported and gives the fallback.
float Number(const nlohmann::json& obj, const char* key, float fallback, std::string_view where, const Report& report);
bool Flag(const nlohmann::json& obj, const char* key, bool fallback, std::string_view where, const Report& report);
/// A non-empty string at `key`; absent or empty is reported when `required`.
std::optional<std::string> Text(const nlohmann::json& obj, const char* key, bool required, std::string_view where,
                                const Report& report);
/// An array at `key` (absent gives an empty array; another kind is reported).
const nlohmann::json& Array(const nlohmann::json& obj, const char* key, std::string_view where, const Report& report);
/// One event object {normalizedTime, method, arg?}.
std::optional<AnimationEvent> Event(const nlohmann::json& obj, std::string_view where, const Report& report);

}  // namespace tv::animjson
