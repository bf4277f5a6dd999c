/*
 * Reads a JSON script and plays its actions into the running game. Parsing checks the whole script
 * up front and yields stored values plus a list of actions, so playback can rely on the kinds and
 * ranges it finds. After each frame the player first lets go of what it pressed earlier, then
 * moves the drags under way, then starts the actions that have become due. Taps, keys and drags
 * therefore span several calls, with their pending part kept in releases_ and drags_.
 */
#include "app/ScriptPlayer.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/core/GameObject.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneManager.h"
#include "platform/services/LocalServices.h"
#include "platform/services/Services.h"

namespace tv::app {

using nlohmann::json;

namespace {
// [x, y] in pixels, each within float range.
std::optional<glm::vec2> ScreenPoint(const json& p) {
  // The size is checked first, because indexing past the end of a constant JSON array is
  // undefined.
  if (!p.is_array() || p.size() != 2) return std::nullopt;
  const std::optional<float> x = JsonReader::Float(p[0]), y = JsonReader::Float(p[1]);
  if (!x || !y) return std::nullopt;
  return glm::vec2(*x, *y);
}

// Accepts two shapes: a bare list of actions, or an object with "prefs", "actions", "every_load"
// and a free "comment". Stops at the first fault, with `error` naming the file and the place in
// it.
std::optional<Script> ReadScript(std::string_view text, const std::string& path, std::string& error) {
  std::optional<json> parsed = JsonReader::Parse(text, path, error);
  if (!parsed) return std::nullopt;
  const json& j = *parsed;
  Script s;
  s.file = path;
  // Points into `parsed`, which must outlive the loop below. It becomes null for an object without
  // "actions", which is a valid script that only sets stored values.
  const json* actions = &j;
  std::string base = "";
  if (j.is_object()) {
    // Unknown keys are refused, so a misspelt "action" is reported instead of silently playing
    // nothing.
    for (auto it = j.begin(); it != j.end(); ++it)
      if (it.key() != "prefs" && it.key() != "actions" && it.key() != "comment" && it.key() != "every_load")
        return error = path + ": /" + it.key() + ": unknown key", std::nullopt;
    if (j.contains("every_load")) {
      if (!j["every_load"].is_boolean()) return error = path + ": /every_load: expected true or false", std::nullopt;
      s.everyLoad = j["every_load"].get<bool>();
    }
    if (j.contains("prefs")) {
      if (!j["prefs"].is_object()) return error = path + ": /prefs: expected an object of stored values", std::nullopt;
      for (auto it = j["prefs"].begin(); it != j["prefs"].end(); ++it) {
        const std::string at = path + ": /prefs/" + it.key() + ": ";
        if (!it->is_number() && !it->is_string()) return error = at + "expected a number or a string", std::nullopt;
        // Refuses a whole number such as 3000000000, which does not fit a stored int, so that
        // ApplyScriptPrefs never has to fall back to 0.
        if (it->is_number_integer() && !JsonReader::Integer<int>(*it))
          return error = at + "a stored integer lies from -2147483648 to 2147483647", std::nullopt;
        if (it->is_number_float() && !JsonReader::Float(*it))
          return error = at + "number out of range for a stored float", std::nullopt;
      }
      s.prefs = j["prefs"];
    }
    actions = j.contains("actions") ? &j["actions"] : nullptr;
    base = "/actions";
  }
  if (!actions) return s;
  if (!actions->is_array()) return error = path + ": " + (base.empty() ? "/" : base) + ": expected a list of actions", std::nullopt;
  for (size_t i = 0; i < actions->size(); ++i) {
    const json& a = (*actions)[i];
    ScriptAction act;
    // The place used in messages, here and during play: the third action is "/2" in a bare list
    // and "/actions/2" in an object.
    act.where = base + "/" + std::to_string(i);
    auto fail = [&](const std::string& why) {
      error = path + ": " + act.where + ": " + why;
      return std::nullopt;
    };
    if (!a.is_object()) return fail("an action must be an object");
    // "frame" wins when "at" is given as well; with neither, the action keeps the default timing
    // of ScriptAction.
    if (a.contains("frame")) {
      const std::optional<int> frame = a["frame"].is_number_integer() ? JsonReader::Integer<int>(a["frame"]) : std::nullopt;
      if (!frame || *frame < 0) return fail("\"frame\" must be a whole number from 0 to 2147483647");
      act.frame = *frame;
    } else if (a.contains("at")) {
      if (!a["at"].is_number() || a["at"].get<double>() < 0) return fail("\"at\" must be seconds >= 0");
      act.at = a["at"].get<double>();
    }
    // Optional: limits the action to the time when this scene is the active one.
    if (a.contains("scene")) {
      if (!a["scene"].is_string() || a["scene"].get<std::string>().empty()) return fail("\"scene\" needs a scene name");
      act.scene = a["scene"].get<std::string>();
    }
    // The first key found in this order decides the kind, so an action with both "call" and "tap"
    // is a call and its "tap" is ignored.
    if (a.contains("call")) {
      if (!a["call"].is_string() || !a.contains("method") || !a["method"].is_string())
        return fail("\"call\" needs an object name and a \"method\"");
      act.kind = ScriptAction::Kind::Call;
      act.object = a["call"].get<std::string>();
      act.method = a["method"].get<std::string>();
      if (a.contains("arg")) {
        const json& arg = a["arg"];
        // null counts as a primitive in the JSON library, so it has to be excluded separately.
        if (!arg.is_primitive() || arg.is_null()) return fail("\"arg\" must be a number, string or boolean");
        if ((arg.is_number_integer() && !JsonReader::Integer<int>(arg)) || (arg.is_number_float() && !JsonReader::Float(arg)))
          return fail("\"arg\" is out of range: a whole number from -2147483648 to 2147483647 or a float");
        act.arg = arg;
      }
    } else if (a.contains("press")) {
      if (!a["press"].is_string()) return fail("\"press\" needs an object path");
      act.kind = ScriptAction::Kind::Press;
      act.object = a["press"].get<std::string>();
    } else if (a.contains("tap")) {
      const std::optional<glm::vec2> p = ScreenPoint(a["tap"]);
      if (!p) return fail("\"tap\" needs [x, y] in pixels");
      act.kind = ScriptAction::Kind::Tap;
      act.point = *p;
    } else if (a.contains("drag")) {
      const json& d = a["drag"];
      const bool pair = d.is_array() && d.size() == 2;
      // `pair` guards the indexing; when it is false both points stay empty and the check below
      // reports it.
      const std::optional<glm::vec2> from = pair ? ScreenPoint(d[0]) : std::nullopt, to = pair ? ScreenPoint(d[1]) : std::nullopt;
      if (!from || !to) return fail("\"drag\" needs [[x0, y0], [x1, y1]] in pixels");
      act.kind = ScriptAction::Kind::Drag;
      act.point = *from;
      act.to = *to;
      // Both are optional: "seconds" is the length of the movement, "hold" the time the pointer
      // then rests at the end before it is released.
      for (auto [key, field] : {std::pair{"seconds", &act.seconds}, std::pair{"hold", &act.hold}}) {
        if (!a.contains(key)) continue;
        if (!a[key].is_number() || a[key].get<double>() < 0) return fail(std::string("\"") + key + "\" must be seconds >= 0");
        *field = a[key].get<double>();
      }
    } else if (a.contains("key")) {
      if (!a["key"].is_string()) return fail("\"key\" needs a key name");
      act.kind = ScriptAction::Kind::Key;
      act.key = KeyCodeFromName(a["key"].get<std::string>());
      if (act.key == KeyCode::None) return fail("unknown key '" + a["key"].get<std::string>() + "'");
    } else if (a.contains("alert")) {
      if (!a["alert"].is_string()) return fail("\"alert\" needs a button label");
      act.kind = ScriptAction::Kind::Alert;
      act.object = a["alert"].get<std::string>();
    } else if (a.contains("location")) {
      act.kind = ScriptAction::Kind::Location;
      std::string why;
      // The reason already starts with "/location", so the message reads like "/actions/2:
      // /location/zone: ...".
      if (!ReadLocation(a["location"], act.location, why)) return fail(why);
    } else {
      return fail("an action needs \"call\", \"press\", \"tap\", \"drag\", \"key\", \"location\" or \"alert\"");
    }
    s.actions.push_back(std::move(act));
  }
  return s;
}
}  // namespace

// Puts the exception guard around ReadScript, so callers have a single way of failing: an empty
// result with `error` set.
std::optional<Script> ParseScript(std::string_view text, const std::string& file, std::string& error) {
  try {
    return ReadScript(text, file, error);
  } catch (const std::exception& e) {  // nothing in a script may stop the program with anything but this line
    error = file + ": " + e.what();
    return std::nullopt;
  }
}

std::optional<Script> LoadScript(const std::string& path, std::string& error) {
  // Binary mode hands the bytes to the parser unchanged on every platform.
  std::ifstream in(path, std::ios::binary);
  if (!in) return error = path + ": cannot open the script", std::nullopt;
  std::stringstream buf;
  buf << in.rdbuf();
  // The view points into `buf`, which lives until the call has returned.
  return ParseScript(buf.view(), path, error);
}

void ApplyScriptPrefs(const Script& script) {
  for (auto it = script.prefs.begin(); it != script.prefs.end(); ++it) {
    // The loader has checked that numbers fit.
    if (it->is_number_integer())
      PlayerPrefs::SetInt(it.key(), JsonReader::Integer<int>(*it).value_or(0));
    else if (it->is_number())
      PlayerPrefs::SetFloat(it.key(), JsonReader::Float(*it).value_or(0.f));
    else if (it->is_string())
      PlayerPrefs::SetString(it.key(), it->get<std::string>());
  }
}

namespace {
// Integers come before the general number test, so 3 arrives as an int and 3.0 as a float. A null
// value, as for an action without "arg", becomes monostate.
MethodArg ToArg(const json& j) {
  if (j.is_boolean()) return j.get<bool>();
  // The loader has checked that numbers fit.
  if (j.is_number_integer()) return JsonReader::Integer<int>(j).value_or(0);
  if (j.is_number()) return JsonReader::Float(j).value_or(0.f);
  if (j.is_string()) return j.get<std::string>();
  return std::monostate{};
}

// Calls `method` on the first component of `go` that has it. False when none has.
bool CallOn(GameObject* go, const std::string& method, const MethodArg& arg) {
  for (size_t i = 0; i < go->components().size(); ++i) {
    Component* c = go->components()[i].get();
    // Components that are no longer alive or have no type information cannot be called by name and
    // are passed over.
    if (!c->IsAlive() || !c->typeInfo()) continue;
    if (const MethodInfo* m = c->typeInfo()->FindMethod(method)) {
      m->Call(c, arg);
      // Leaves at once, because the called method may have changed the component list.
      return true;
    }
  }
  return false;
}
}  // namespace

// Starts one action. Problems are logged with the action's place in the file and the script goes
// on. An action skipped here for its scene is not tried again, since AfterFrame has already marked
// it as played.
void ScriptPlayer::Play(const ScriptAction& a, double unscaledTime) {
  // A step of one scene (an order in the battle) has nothing to act on once the game has moved on.
  if (!a.scene.empty() && SceneManager::GetActiveScene().name != a.scene) return;
  const std::string at = script_.file + ": " + a.where + ": ";
  switch (a.kind) {
    case ScriptAction::Kind::Call:
    // A press is a call of the method "Press" on the named object, so both kinds share the lookup
    // and its error messages.
    case ScriptAction::Kind::Press: {
      GameObject* go = GameObject::Find(a.object);
      if (!go) {
        Debug::LogError(at + "no active object '" + a.object + "'");
        return;
      }
      const std::string method = a.kind == ScriptAction::Kind::Press ? "Press" : a.method;
      Debug::Log("script: " + (a.kind == ScriptAction::Kind::Press ? "press " + a.object : "call " + a.object + "." + method));
      if (!CallOn(go, method, ToArg(a.arg))) Debug::LogError(at + "no component of '" + a.object + "' has a method '" + method + "'");
      return;
    }
    case ScriptAction::Kind::Tap:
      InputFeed::MouseMove(a.point);
      InputFeed::MouseButton(0, true);
      // A touch is fed separately only while mouseAsTouch() is false; the release follows the same
      // rule.
      if (!InputFeed::mouseAsTouch()) InputFeed::TouchDown(0, a.point);
      // Only the press happens now. The copy is released at the next AfterFrame, which gives the
      // game a frame with the button down.
      releases_.push_back(a);
      return;
    case ScriptAction::Kind::Drag:
      InputFeed::MouseMove(a.point);
      InputFeed::MouseButton(0, true);
      if (!InputFeed::mouseAsTouch()) InputFeed::TouchDown(0, a.point);
      // Remembers the start time; the movement begins with the StepDrags of the next frame.
      drags_.push_back({a, unscaledTime});
      return;
    case ScriptAction::Kind::Key:
      InputFeed::Key(a.key, true);
      releases_.push_back(a);
      return;
    case ScriptAction::Kind::Location:
      HandOverLocation(a.location);
      return;
    case ScriptAction::Kind::Alert: {
      // Only a LocalAlert can be answered by a script; with another alert service the cast gives
      // null and the action is logged as ignored.
      auto* alert = dynamic_cast<LocalAlert*>(&Services::alert());
      if (!alert || !alert->IsOpen()) {
        Debug::Log("script: alert " + a.object + " ignored: no alert is open");
        return;
      }
      Debug::Log("script: alert " + a.object);
      alert->Answer(a.object);
      return;
    }
  }
}

// Moves every drag along its straight line by elapsed time, not by frame count. A drag from x 0 to
// x 100 over 2 seconds stands at x 25 after 0.5 seconds.
void ScriptPlayer::StepDrags(double unscaledTime) {
  for (size_t i = 0; i < drags_.size();) {
    Drag& d = drags_[i];
    const ScriptAction& a = d.action;
    const double elapsed = unscaledTime - d.started;
    // atEnd was set by an earlier call, so the game has a frame with the pointer on the target
    // before the button goes up, even when both times are 0. With seconds 1 and hold 0.5 the
    // release comes at 1.5.
    if (d.atEnd && elapsed + 1e-9 >= a.seconds + a.hold) {
      InputFeed::MouseButton(0, false);
      if (!InputFeed::mouseAsTouch()) InputFeed::TouchUp(0, a.to);
      drags_.erase(drags_.begin() + static_cast<std::ptrdiff_t>(i));
      // The next drag has moved into slot i, so the index stays; `d` and `a` are no longer valid
      // after the erase.
      continue;
    }
    if (!d.atEnd) {
      // A duration of 0 jumps to the end without dividing by zero, and the cap at 1 keeps a late
      // frame from overshooting the target.
      const float t = a.seconds > 0 ? static_cast<float>(std::min(1.0, elapsed / a.seconds)) : 1.f;
      const glm::vec2 p = a.point + (a.to - a.point) * t;
      InputFeed::MouseMove(p);
      if (!InputFeed::mouseAsTouch()) InputFeed::TouchMove(0, p);
      d.atEnd = t >= 1.f;
    }
    ++i;
  }
}

// Makes every action due again, counted from the given time and frame. releases_ and drags_ are
// left alone, so a button or key held at that moment is still let go.
void ScriptPlayer::Restart(double unscaledTime, int frame) {
  std::fill(played_.begin(), played_.end(), false);
  playedCount_ = 0;
  startTime_ = unscaledTime;
  startFrame_ = frame;
}

void ScriptPlayer::AfterFrame(double unscaledTime, int frame) {
  // Comes before new actions start; otherwise a tap would be pressed and released in the same call
  // and the game would never see it held. Only taps and keys are put in releases_, so whatever is
  // not a tap is a key.
  for (const ScriptAction& r : releases_) {
    if (r.kind == ScriptAction::Kind::Tap) {
      InputFeed::MouseButton(0, false);
      if (!InputFeed::mouseAsTouch()) InputFeed::TouchUp(0, r.point);
    } else {
      InputFeed::Key(r.key, false);
    }
  }
  releases_.clear();
  StepDrags(unscaledTime);
  // Every due action plays, in file order.
  const double since = unscaledTime - startTime_;
  // Frames and seconds both count from the last Restart: with startFrame_ at 100, an action at
  // frame 30 is due at frame 130.
  const int frames = frame - startFrame_;
  for (size_t i = 0; i < script_.actions.size(); ++i) {
    const ScriptAction& a = script_.actions[i];
    // A frame of 0 or more selects frame timing, a negative one timing in seconds. Both compare
    // with "at least", so an action whose exact moment fell between two frames plays on the next
    // one.
    if (played_[i] || !(a.frame >= 0 ? frames >= a.frame : since + 1e-9 >= a.at)) continue;
    played_[i] = true;
    ++playedCount_;
    Play(a, unscaledTime);
  }
}

}  // namespace tv::app
