#pragma once
// A runner script: stored values to apply before the first scene, and timed actions (press a button, tap the
// screen, press a key, call a method on a named object) played after the frames whose time reaches them.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/Input.h"

namespace tv::app {

struct ScriptAction {
  enum class Kind { Call, Press, Tap, Key } kind = Kind::Call;
  double at = 0;       ///< seconds since the start (unscaled), or
  int frame = -1;      ///< a frame number, when given
  std::string object;  ///< Call: object name or path; Press: object path
  std::string method;  ///< Call
  nlohmann::json arg;  ///< Call: optional argument (int, float, string, bool)
  glm::vec2 point{0};  ///< Tap: screen pixels, origin bottom-left
  KeyCode key = KeyCode::None;
  std::string where;   ///< "/actions/3", for log lines
};

struct Script {
  std::string file;
  nlohmann::json prefs = nlohmann::json::object();
  std::vector<ScriptAction> actions;
};

/// Reads a script; on a fault returns nothing and sets `error` to "FILE: /location: reason".
std::optional<Script> LoadScript(const std::string& path, std::string& error);

/// Stores the script's "prefs" values (ints, floats, strings).
void ApplyScriptPrefs(const Script& script);

class ScriptPlayer {
 public:
  explicit ScriptPlayer(Script script) : script_(std::move(script)), played_(script_.actions.size(), false) {}
  /// Called after every frame: releases last frame's taps and keys, then plays every action now due.
  void AfterFrame(double unscaledTime, int frame);
  bool finished() const { return playedCount_ >= script_.actions.size() && releases_.empty(); }

 private:
  void Play(const ScriptAction& a);
  Script script_;
  std::vector<bool> played_;
  size_t playedCount_ = 0;
  std::vector<ScriptAction> releases_;
};

}  // namespace tv::app
