#pragma once
// A runner script: stored values to apply before the first scene, and timed actions (press a button, tap the
// screen, drag across it, press a key, call a method on a named object, answer the open alert) played after the frames whose time reaches
// them.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "app/ScriptLocation.h"
#include "platform/core/Input.h"

namespace tv::app {

struct ScriptAction {
  enum class Kind { Call, Press, Tap, Drag, Key, Location, Alert } kind = Kind::Call;
  double at = 0;       ///< seconds since the start (unscaled), or
  int frame = -1;      ///< a frame number, when given
  std::string object;  ///< Call: object name or path; Press: object path; Alert: the pressed button's label
  std::string method;  ///< Call
  nlohmann::json arg;  ///< Call: optional argument (int, float, string, bool)
  glm::vec2 point{0};  ///< Tap, Drag (where it starts): screen pixels, origin bottom-left
  glm::vec2 to{0};     ///< Drag: where it ends
  double seconds = 0;  ///< Drag: time to move from `point` to `to` (0: one frame)
  double hold = 0;     ///< Drag: time held at `to` before the release
  KeyCode key = KeyCode::None;
  LocationHandover location;  ///< Location: the campaign map's hand-over
  std::string scene;   ///< when set, the action plays only while this scene is active (skipped otherwise)
  std::string where;   ///< "/actions/3", for log lines
};

struct Script {
  std::string file;
  nlohmann::json prefs = nlohmann::json::object();
  std::vector<ScriptAction> actions;
  /// "every_load": the prefs are stored again, and the action times count again, from every scene load.
  bool everyLoad = false;
};

/// Reads a script; on a fault returns nothing and sets `error` to "FILE: /location: reason".
std::optional<Script> LoadScript(const std::string& path, std::string& error);
/// Reads a script from `text` as if from `file` (the same checks and error lines).
std::optional<Script> ParseScript(std::string_view text, const std::string& file, std::string& error);

/// Stores the script's "prefs" values (ints, floats, strings).
void ApplyScriptPrefs(const Script& script);

class ScriptPlayer {
 public:
  explicit ScriptPlayer(Script script) : script_(std::move(script)), played_(script_.actions.size(), false) {}
  /// Called after every frame: releases last frame's taps and keys, then plays every action now due.
  void AfterFrame(double unscaledTime, int frame);
  /// Plays every action again, with times and frames counted from `unscaledTime` and `frame`.
  void Restart(double unscaledTime, int frame);
  const Script& script() const { return script_; }
  bool finished() const { return playedCount_ >= script_.actions.size() && releases_.empty() && drags_.empty(); }

 private:
  // A drag under way: touch 0 and mouse button 0 are down.
  struct Drag {
    ScriptAction action;
    double started = 0;  // unscaled time it went down
    bool atEnd = false;  // the end point has been fed in an earlier frame
  };
  void Play(const ScriptAction& a, double unscaledTime);
  // Moves every drag on; a drag whose hold is over (and whose end point a frame has seen) is released.
  void StepDrags(double unscaledTime);
  Script script_;
  std::vector<bool> played_;
  size_t playedCount_ = 0;
  double startTime_ = 0;
  int startFrame_ = 0;
  std::vector<ScriptAction> releases_;
  std::vector<Drag> drags_;
};

}  // namespace tv::app
