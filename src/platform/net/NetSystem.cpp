// Drives every live session inside the frame: messages are dispatched right after input and sent at the frame's
// end, on the unscaled clock, so a paused game (time scale 0) stays connected and in step.
#include <algorithm>

#include "platform/core/EngineSystem.h"
#include "platform/core/Time.h"
#include "platform/net/NetSession.h"

namespace tv {

class NetSystem : public EngineSystem {
 public:
  void AfterInput() override {
    for (NetSession* s : Snapshot())
      if (Live(s)) s->Receive(Time::clock.unscaledTime);
  }
  void FrameEnd() override {
    for (NetSession* s : Snapshot())
      if (Live(s)) s->Send(Time::clock.unscaledTime);
  }

 private:
  static std::vector<NetSession*> Snapshot() { return NetSession::All(); }
  static bool Live(NetSession* s) {
    const auto& all = NetSession::All();
    return std::find(all.begin(), all.end(), s) != all.end();
  }
};

TV_ENGINE_SYSTEM(NetSystem, 5);

}  // namespace tv
