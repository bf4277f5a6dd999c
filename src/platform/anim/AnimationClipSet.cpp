/*
 * Builds read-only clip sets, from JSON or from clips made in code. Both ways drop later clips of
 * a repeated name and sort events by time, so Find is unambiguous and players can rely on clip
 * indices. FromJson reports each problem and falls back where it can, giving null only when the
 * document isn't an object or leaves no clip; Make may return an empty set.
 */
#include "platform/anim/AnimationClipSet.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/anim/AnimationJson.h"

namespace tv {

// On unknown text `out` is untouched, so FromJson keeps the clip's default, Once.
bool ParseWrapMode(std::string_view text, WrapMode& out) {
  if (text == "once") out = WrapMode::Once;
  else if (text == "loop") out = WrapMode::Loop;
  else if (text == "pingPong") out = WrapMode::PingPong;
  else if (text == "clampForever") out = WrapMode::ClampForever;
  else return false;
  return true;
}

namespace {
// Stable, so events at the same time keep their listed order.
void SortEvents(AnimationClipDef& c) {
  std::stable_sort(c.events.begin(), c.events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.normalizedTime < b.normalizedTime; });
}
}  // namespace

std::shared_ptr<const AnimationClipSet> AnimationClipSet::Make(std::vector<AnimationClipDef> clips,
                                                               std::string source) {
  auto set = std::make_shared<AnimationClipSet>();
  set->source_ = std::move(source);
  for (auto& c : clips) {
    // Find sees only the clips accepted so far, so the first of a name wins.
    if (set->Find(c.name) >= 0) continue;
    SortEvents(c);
    set->clips_.push_back(std::move(c));
  }
  return set;
}

std::shared_ptr<const AnimationClipSet> AnimationClipSet::FromJson(const nlohmann::json& doc, std::string source,
                                                                   std::vector<std::string>& errors) {
  // Copies source, so the path is still there for the defaultClip report after source is moved
  // into the set.
  animjson::Report report{source, &errors};
  if (!doc.is_object()) {
    report.Error("", "expected an object with \"clips\"");
    return nullptr;
  }
  std::vector<AnimationClipDef> clips;
  const auto& list = animjson::Array(doc, "clips", "", report);
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string where = "/clips/" + std::to_string(i);
    const auto& cj = list[i];
    if (!cj.is_object()) {
      report.Error(where, "expected an object");
      continue;
    }
    auto name = animjson::Text(cj, "name", true, where, report);
    if (!name) continue;
    if (std::any_of(clips.begin(), clips.end(), [&](const AnimationClipDef& c) { return c.name == *name; })) {
      report.Error(where + "/name", "duplicate clip \"" + *name + "\"; skipped");
      continue;
    }
    AnimationClipDef clip;
    clip.name = *name;
    clip.length = animjson::Number(cj, "length", 1.0f, where, report);
    // The player divides times by the length, so 0 or less can't be let through.
    if (!(clip.length > 0.0f)) {
      report.Error(where + "/length", "must be above 0; using 1");
      clip.length = 1.0f;
    }
    if (auto mode = animjson::Text(cj, "wrapMode", false, where, report)) {
      if (!ParseWrapMode(*mode, clip.wrapMode))
        report.Error(where + "/wrapMode", "expected \"once\", \"loop\", \"pingPong\" or \"clampForever\"");
    }
    const auto& events = animjson::Array(cj, "events", where, report);
    for (size_t e = 0; e < events.size(); ++e)
      if (auto ev = animjson::Event(events[e], where + "/events/" + std::to_string(e), report))
        clip.events.push_back(std::move(*ev));
    clips.push_back(std::move(clip));
  }
  if (clips.empty()) {
    report.Error("/clips", "no usable clip");
    return nullptr;
  }
  auto set = std::make_shared<AnimationClipSet>();
  set->source_ = std::move(source);
  for (auto& c : clips) SortEvents(c);
  set->clips_ = std::move(clips);
  if (auto def = animjson::Text(doc, "defaultClip", false, "", report)) {
    // Looked up after skipping: if only entry 0 was dropped, a default naming entry 2 gets index
    // 1.
    const int i = set->Find(*def);
    if (i < 0) report.Error("/defaultClip", "no clip \"" + *def + "\"; using the first");
    else set->defaultClip_ = i;
  }
  return set;
}

int AnimationClipSet::Find(std::string_view name) const {
  for (size_t i = 0; i < clips_.size(); ++i)
    if (clips_[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace tv
