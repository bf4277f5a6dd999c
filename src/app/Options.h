#pragma once
// The command line of the torvaline program.
#include <optional>
#include <string>

namespace tv::app {

enum class Mode { Window, Headless, Screenshot, Help };

struct Options {
  Mode mode = Mode::Window;
  std::string scene;              ///< empty: the first scene of the build list
  std::optional<int> frames;      ///< stop after this many frames
  std::optional<double> seconds;  ///< stop after this many seconds (unscaled)
  double dt = 1.0 / 60.0;         ///< fixed frame delta of headless and screenshot runs
  uint32_t seed = 1;
  std::string prefs;              ///< prefs file; empty: in memory (headless) or the user's data folder (window)
  std::string script;
  std::string screenshot;         ///< PNG to write
  int width = 1280, height = 720;
  std::string assets;             ///< assets folder override
  std::optional<int> hostPort;    ///< --host: host a network session on this port once the first scene is loaded
  std::string joinAddress;        ///< --join: the server's address ...
  int joinPort = 0;               ///< ... and port
  double speed = 1;               ///< networked headless and screenshot runs: frames paced to wall time, K times faster
  double netDrop = 0;             ///< --net-drop: share of received datagrams swallowed (lossy-network trials)

  bool networked() const { return hostPort.has_value() || !joinAddress.empty(); }
};

/// Parses argv; on a bad flag returns nothing and sets `error` to a one-line message.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
const char* UsageText();

}  // namespace tv::app
