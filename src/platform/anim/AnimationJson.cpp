/*
 * Reads single values of an animation asset. A missing key gives the fallback quietly, unless Text
 * is told it is required; a wrong value is reported with its location and the caller gets a
 * substitute or nothing, so reading can go on. Event combines these readers and gives nothing only
 * if the object or its method is unusable.
 */
#include "platform/anim/AnimationJson.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "platform/core/JsonReader.h"

namespace tv::animjson {

namespace {
std::string Join(std::string_view where, const char* key) { return std::string(where) + "/" + key; }
}  // namespace

// A null `errors` drops the message; an empty `where` stands for the document root and prints as
// "/".
void Report::Error(std::string_view where, std::string_view what) const {
  if (errors) errors->push_back(source + ": " + std::string(where.empty() ? "/" : where) + ": " + std::string(what));
}

float Number(const nlohmann::json& obj, const char* key, float fallback, std::string_view where, const Report& report) {
  auto it = obj.find(key);
  if (it == obj.end()) return fallback;
  const std::optional<float> v = JsonReader::Float(*it);
  if (!v) {
    // A JSON number that Float refuses is reported as out of range; anything else it refuses has
    // the wrong type.
    report.Error(Join(where, key), it->is_number() ? "number out of range" : "expected a finite number");
    return fallback;
  }
  return *v;
}

bool Flag(const nlohmann::json& obj, const char* key, bool fallback, std::string_view where, const Report& report) {
  auto it = obj.find(key);
  if (it == obj.end()) return fallback;
  if (!it->is_boolean()) {
    report.Error(Join(where, key), "expected true or false");
    return fallback;
  }
  return it->get<bool>();
}

std::optional<std::string> Text(const nlohmann::json& obj, const char* key, bool required, std::string_view where,
                                const Report& report) {
  auto it = obj.find(key);
  if (it == obj.end()) {
    if (required) report.Error(Join(where, key), "missing");
    return std::nullopt;
  }
  // `required` matters only for an absent key; an empty string or another type is reported either
  // way.
  if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
    report.Error(Join(where, key), "expected a non-empty string");
    return std::nullopt;
  }
  return it->get<std::string>();
}

const nlohmann::json& Array(const nlohmann::json& obj, const char* key, std::string_view where, const Report& report) {
  // Static because a reference is returned. When the key holds an array, the result points into
  // `obj`, which must outlive its use.
  static const nlohmann::json empty = nlohmann::json::array();
  auto it = obj.find(key);
  if (it == obj.end()) return empty;
  if (!it->is_array()) {
    report.Error(Join(where, key), "expected an array");
    return empty;
  }
  return *it;
}

std::optional<AnimationEvent> Event(const nlohmann::json& obj, std::string_view where, const Report& report) {
  if (!obj.is_object()) {
    report.Error(where, "expected an object");
    return std::nullopt;
  }
  auto method = Text(obj, "method", true, where, report);
  if (!method) return std::nullopt;
  AnimationEvent ev;
  ev.method = std::move(*method);
  ev.normalizedTime = Number(obj, "normalizedTime", 0.0f, where, report);
  if (ev.normalizedTime < 0.0f || ev.normalizedTime > 1.0f) {
    report.Error(Join(where, "normalizedTime"), "must lie in [0, 1]; clamped");
    // 1.2 becomes 1 and -0.5 becomes 0; the event is kept.
    ev.normalizedTime = std::fmin(std::fmax(ev.normalizedTime, 0.0f), 1.0f);
  }
  if (auto it = obj.find("arg"); it != obj.end()) {
    // The type follows the JSON spelling: 2 is an int, 2.0 a float. A whole number that Integer
    // refuses does not turn into a float but is reported, and the event stays, without an
    // argument.
    if (it->is_boolean()) ev.arg = it->get<bool>();
    else if (auto i = JsonReader::Integer<int>(*it); i && it->is_number_integer()) ev.arg = *i;
    else if (auto f = JsonReader::Float(*it); f && it->is_number_float()) ev.arg = *f;
    else if (it->is_string()) ev.arg = it->get<std::string>();
    else if (it->is_number()) report.Error(Join(where, "arg"), "number out of range; ignored");
    else report.Error(Join(where, "arg"), "expected a bool, number or string; ignored");
  }
  return ev;
}

}  // namespace tv::animjson
