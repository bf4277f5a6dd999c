/*
 * Turns a JSON document into an immutable controller whose cross-references are plain indices.
 * Parameters are read first, then each layer's states, then its transitions and events, because
 * the later sections look up names collected by the earlier ones. A faulty entry is reported with
 * its JSON path and is either repaired with a fallback value or dropped, while reading goes on
 * with the next one. The indices stored in transitions and conditions count the kept entries, not
 * the positions in the JSON arrays. The run-time code uses them without a range check, so nothing
 * may be removed or reordered once they are resolved.
 */
#include "platform/anim/AnimatorController.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/anim/AnimationJson.h"
#include "platform/core/JsonReader.h"

namespace tv {

namespace {

using animjson::Report;

// Builds the location shown in messages: base "/layers/0", key "states" and index 2 give
// "/layers/0/states/2", and an empty base gives a path from the document root.
std::string At(std::string_view base, const char* key, size_t index) {
  return std::string(base) + "/" + key + "/" + std::to_string(index);
}

// The match is exact and case-sensitive, so "Bool" yields nullopt and the caller skips the
// parameter.
std::optional<AnimatorParameterType> ParameterType(std::string_view s) {
  if (s == "float") return AnimatorParameterType::Float;
  if (s == "int") return AnimatorParameterType::Int;
  if (s == "bool") return AnimatorParameterType::Bool;
  if (s == "trigger") return AnimatorParameterType::Trigger;
  return std::nullopt;
}

// Leaves `out` untouched when it returns false, so the caller must test the result before using
// the mode.
bool ConditionMode(std::string_view s, AnimatorConditionMode& out) {
  if (s == "if") out = AnimatorConditionMode::If;
  else if (s == "ifNot") out = AnimatorConditionMode::IfNot;
  else if (s == "greater") out = AnimatorConditionMode::Greater;
  else if (s == "less") out = AnimatorConditionMode::Less;
  else if (s == "equals") out = AnimatorConditionMode::Equals;
  else if (s == "notEqual") out = AnimatorConditionMode::NotEqual;
  else return false;
  return true;
}

// Keeps combinations out of the controller that the run-time comparison has no separate handling
// for. A trigger can only be tested for being set, and a float only by order, so equality modes
// are left to ints.
bool ModeFitsType(AnimatorConditionMode mode, AnimatorParameterType type) {
  const bool flagMode = mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
  switch (type) {
    case AnimatorParameterType::Bool: return flagMode;
    case AnimatorParameterType::Trigger: return mode == AnimatorConditionMode::If;
    case AnimatorParameterType::Int: return !flagMode;
    case AnimatorParameterType::Float:
      return mode == AnimatorConditionMode::Greater || mode == AnimatorConditionMode::Less;
  }
  return false;
}

// Returns nullopt only when the entry is no object or yields no name. A bad length or speed is
// replaced instead, which keeps the state available to the transitions and events that refer to
// it.
std::optional<AnimatorController::State> ReadState(const nlohmann::json& j, const std::string& where,
                                                   const Report& report) {
  if (!j.is_object()) {
    report.Error(where, "expected an object");
    return std::nullopt;
  }
  auto name = animjson::Text(j, "name", true, where, report);
  if (!name) return std::nullopt;
  AnimatorController::State s;
  s.name = std::move(*name);
  s.length = animjson::Number(j, "length", 1.0f, where, report);
  // Written as a negated comparison so that NaN would be caught as well. The length must stay
  // above zero because AnimatorState::Advance divides by it.
  if (!(s.length > 0.0f)) {
    report.Error(where + "/length", "must be above 0; using 1");
    s.length = 1.0f;
  }
  s.loop = animjson::Flag(j, "loop", true, where, report);
  s.speed = animjson::Number(j, "speed", 1.0f, where, report);
  // Zero is allowed and holds the state still; a negative speed would make normalized time run
  // backwards, while the advance expects each step to end at or after its start.
  if (s.speed < 0.0f) {
    report.Error(where + "/speed", "must not be negative; using 0");
    s.speed = 0.0f;
  }
  return s;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const nlohmann::json& doc, std::string source,
                                                                       std::vector<std::string>& errors) {
  Report report{source, &errors};
  if (!doc.is_object()) {
    report.Error("", "expected an object with \"layers\"");
    return nullptr;
  }
  auto ctrl = std::make_shared<AnimatorController>();
  ctrl->source_ = std::move(source);

  // Parameters come before the layers because each condition is stored as an index into this list.
  const auto& params = animjson::Array(doc, "parameters", "", report);
  for (size_t i = 0; i < params.size(); ++i) {
    const std::string where = At("", "parameters", i);
    const auto& p = params[i];
    if (!p.is_object()) {
      report.Error(where, "expected an object");
      continue;
    }
    auto name = animjson::Text(p, "name", true, where, report);
    auto typeName = animjson::Text(p, "type", true, where, report);
    // Both fields are read before this test, so one load can report problems in the name and in
    // the type together.
    if (!name || !typeName) continue;
    auto type = ParameterType(*typeName);
    if (!type) {
      report.Error(where + "/type", "expected \"bool\", \"int\", \"float\" or \"trigger\"");
      continue;
    }
    // The search sees only the parameters kept so far, so the first of two equal names wins.
    if (ctrl->FindParameter(*name) >= 0) {
      report.Error(where + "/name", "duplicate parameter \"" + *name + "\"; skipped");
      continue;
    }
    Parameter param{*name, *type, 0.0f};
    // A default becomes a float whatever the type: true is stored as 1, false as 0. An unusable
    // default is reported, but the parameter stays with 0; AnimatorState later converts the number
    // to suit the type.
    if (auto it = p.find("default"); it != p.end()) {
      if (it->is_boolean()) param.defaultValue = it->get<bool>() ? 1.0f : 0.0f;
      else if (auto v = JsonReader::Float(*it)) param.defaultValue = *v;
      else report.Error(where + "/default", it->is_number() ? "number out of range" : "expected a bool or number");
    }
    ctrl->parameters_.push_back(std::move(param));
  }

  const auto& layers = animjson::Array(doc, "layers", "", report);
  for (size_t li = 0; li < layers.size(); ++li) {
    const std::string lw = At("", "layers", li);
    const auto& lj = layers[li];
    if (!lj.is_object()) {
      report.Error(lw, "expected an object");
      continue;
    }
    Layer layer;
    // The fallback name uses the position in the file. If layer 0 is dropped, an unnamed second
    // entry is still called "Layer 1" although its index in layers() is 0.
    layer.name = animjson::Text(lj, "name", false, lw, report).value_or("Layer " + std::to_string(li));
    const auto& states = animjson::Array(lj, "states", lw, report);
    for (size_t si = 0; si < states.size(); ++si) {
      const std::string sw = At(lw, "states", si);
      auto state = ReadState(states[si], sw, report);
      if (!state) continue;
      const bool dup = std::any_of(layer.states.begin(), layer.states.end(),
                                   [&](const State& s) { return s.name == state->name; });
      if (dup) {
        report.Error(sw + "/name", "duplicate state \"" + state->name + "\"; skipped");
        continue;
      }
      layer.states.push_back(std::move(*state));
    }
    // A kept layer needs at least one state, since the run-time code indexes `states` with the
    // default state straight away.
    if (layer.states.empty()) {
      report.Error(lw + "/states", "no usable state; layer skipped");
      continue;
    }
    // Gives the position among the kept states: if the second of three entries was skipped, the
    // third has index 1. It may only be used once the loop above has finished filling the layer.
    auto stateIndex = [&](std::string_view name) -> int {
      for (size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == name) return static_cast<int>(i);
      return -1;
    };
    if (auto def = animjson::Text(lj, "defaultState", false, lw, report)) {
      layer.defaultState = stateIndex(*def);
      // A wrong default is no reason to lose the layer. Index 0 exists because empty layers were
      // skipped above.
      if (layer.defaultState < 0) {
        report.Error(lw + "/defaultState", "no state \"" + *def + "\"; using the first");
        layer.defaultState = 0;
      }
    }

    const auto& transitions = animjson::Array(lj, "transitions", lw, report);
    for (size_t ti = 0; ti < transitions.size(); ++ti) {
      const std::string tw = At(lw, "transitions", ti);
      const auto& tj = transitions[ti];
      if (!tj.is_object()) {
        report.Error(tw, "expected an object");
        continue;
      }
      auto from = animjson::Text(tj, "from", true, tw, report);
      auto to = animjson::Text(tj, "to", true, tw, report);
      if (!from || !to) continue;
      Transition t;
      // "Any" is a reserved source name and takes precedence over a state that is called the same.
      t.from = *from == "Any" ? kAnyState : stateIndex(*from);
      t.to = stateIndex(*to);
      // kAnyState and the "not found" result are both -1, so the name has to be compared too;
      // testing the index alone would reject every Any-state transition.
      if (*from != "Any" && t.from < 0) {
        report.Error(tw + "/from", "no state \"" + *from + "\"; transition skipped");
        continue;
      }
      if (t.to < 0) {
        report.Error(tw + "/to", "no state \"" + *to + "\"; transition skipped");
        continue;
      }
      t.hasExitTime = animjson::Flag(tj, "hasExitTime", false, tw, report);
      // Negative times are raised to 0, but there is no upper limit: an exit time of 2.5 in a
      // looping state means two and a half passes.
      t.exitTime = std::max(0.0f, animjson::Number(tj, "exitTime", 1.0f, tw, report));
      t.duration = std::max(0.0f, animjson::Number(tj, "duration", 0.0f, tw, report));
      t.offset = std::clamp(animjson::Number(tj, "offset", 0.0f, tw, report), 0.0f, 1.0f);
      t.canTransitionToSelf = animjson::Flag(tj, "canTransitionToSelf", false, tw, report);
      bool ok = true;
      const auto& conds = animjson::Array(tj, "conditions", tw, report);
      // One bad condition drops the whole transition. Leaving out just that condition would let
      // the transition fire in situations the data meant to exclude.
      for (size_t ci = 0; ci < conds.size() && ok; ++ci) {
        const std::string cw = At(tw, "conditions", ci);
        const auto& cj = conds[ci];
        auto pname = cj.is_object() ? animjson::Text(cj, "parameter", true, cw, report) : std::nullopt;
        auto mname = cj.is_object() ? animjson::Text(cj, "mode", true, cw, report) : std::nullopt;
        // Stays -1 for a missing or unknown parameter, and also when the entry is no object; the
        // test below then gives up on the transition.
        const int p = pname ? ctrl->FindParameter(*pname) : -1;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        const bool knownMode = mname && ConditionMode(*mname, mode);
        if (pname && p < 0) report.Error(cw + "/parameter", "no parameter \"" + *pname + "\"");
        if (mname && !knownMode) report.Error(cw + "/mode", "unknown mode \"" + *mname + "\"");
        if (p < 0 || !knownMode) {
          ok = false;
          break;
        }
        if (!ModeFitsType(mode, ctrl->parameters_[p].type)) {
          report.Error(cw + "/mode", "\"" + *mname + "\" does not apply to parameter \"" + *pname + "\"");
          ok = false;
          break;
        }
        t.conditions.push_back({p, mode, animjson::Number(cj, "threshold", 0.0f, cw, report)});
      }
      if (!ok) {
        report.Error(tw, "transition skipped");
        continue;
      }
      // With neither a condition nor an exit time it would be due at the start of every step in
      // which its source state plays.
      if (t.conditions.empty() && !t.hasExitTime) {
        report.Error(tw, "needs a condition or an exit time; skipped");
        continue;
      }
      layer.transitions.push_back(std::move(t));
    }

    const auto& events = animjson::Array(lj, "events", lw, report);
    for (size_t ei = 0; ei < events.size(); ++ei) {
      const std::string ew = At(lw, "events", ei);
      auto stateName = events[ei].is_object() ? animjson::Text(events[ei], "state", true, ew, report) : std::nullopt;
      auto ev = animjson::Event(events[ei], ew, report);
      if (!stateName || !ev) continue;
      const int s = stateIndex(*stateName);
      if (s < 0) {
        report.Error(ew + "/state", "no state \"" + *stateName + "\"; event skipped");
        continue;
      }
      // Events are listed per layer in the file but stored with their state, so the run-time code
      // only looks at those of the state being played.
      layer.states[s].events.push_back(std::move(*ev));
    }
    // The stable sort keeps file order among events with the same time.
    // AnimatorState::CollectEvents breaks ties by index and so calls them in that order.
    for (auto& s : layer.states)
      std::stable_sort(s.events.begin(), s.events.end(),
                       [](const AnimationEvent& a, const AnimationEvent& b) { return a.normalizedTime < b.normalizedTime; });
    ctrl->layers_.push_back(std::move(layer));
  }
  // Callers get either null or a controller with at least one layer, each with at least one state.
  if (ctrl->layers_.empty()) {
    report.Error("/layers", "no usable layer");
    return nullptr;
  }
  return ctrl;
}

// A linear search, used while loading and again for each access by name at run time.
int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindState(int layer, std::string_view name) const {
  // An out-of-range layer gives the same -1 as an unknown state, so callers need a single test.
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
  const auto& states = layers_[layer].states;
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace tv
