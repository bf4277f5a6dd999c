#pragma once
// The runner's network flags: --host and --join act once the first scene has loaded, through its NetManager.
#include "app/Options.h"

namespace tv {
class Engine;
}

namespace tv::app {

/// Exit code when a join gets no answer or is refused, or a host cannot open its port.
inline constexpr int kExitNetwork = 3;

/// Starts hosting or joining as the flags ask (nothing without them). A join steps frames, paced, until the server
/// welcomes it. 0 when under way; otherwise one line was printed and the exit code is returned: 2 when the scene has
/// no NetManager, 3 when the join got no answer or was refused or the port could not be opened.
int StartNetwork(Engine& engine, const Options& options);

/// True once the session the flags started has ended (the run ends with it).
bool NetworkEnded();

/// Holds networked runs to wall time: frame n ends no earlier than n × dt / speed seconds after the first.
class FramePacer {
 public:
  explicit FramePacer(const Options& options);
  void AfterFrame();

 private:
  bool on_;
  double secondsPerFrame_;
  long frames_ = 0;
  double start_;
};

}  // namespace tv::app
