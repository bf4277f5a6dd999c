/*
 * Puts the --host and --join flags into effect on the loaded scene's NetManager and paces
 * networked runs against the wall clock. A host is under way as soon as its port opens, while a
 * join keeps stepping the engine until the client is active or its session has ended.
 */
#include "app/NetStart.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/net/NetManager.h"

namespace tv::app {

namespace {
// Only differences between two readings mean anything; the steady clock does not jump when the
// system time is set.
double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

FramePacer::FramePacer(const Options& options)
    : on_(options.networked() && options.mode != Mode::Window), secondsPerFrame_(options.dt / options.speed), start_(WallSeconds()) {}

void FramePacer::AfterFrame() {
  if (!on_) return;
  ++frames_;
  // The target is reckoned from the start, so a late frame is made up by the following ones. With
  // dt 1/60 and speed 2 a frame gets 1/120 s, and frame 120 ends no earlier than 1 s after
  // construction.
  const double wait = start_ + frames_ * secondsPerFrame_ - WallSeconds();
  if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

int StartNetwork(Engine& engine, const Options& options) {
  if (!options.networked()) return 0;
  const char* flag = options.hostPort ? "--host" : "--join";
  NetManager* manager = FindObjectOfType<NetManager>(/*includeInactive=*/true);
  if (!manager) {
    std::fprintf(stderr, "torvaline: %s: the scene '%s' has no NetManager\n", flag, SceneManager::GetActiveScene().name.c_str());
    return 2;
  }
  manager->dropShare = options.netDrop;
  // Seed 1 gives 2 for the host and 3 for the joining end.
  manager->dropSeed = options.seed * 2 + (options.hostPort ? 0 : 1);  // the two ends drop apart
  if (options.hostPort) {
    if (!manager->StartHost(*options.hostPort)) {
      std::fprintf(stderr, "torvaline: could not host on port %d: %s\n", *options.hostPort, manager->lastError().c_str());
      return kExitNetwork;
    }
    return 0;
  }
  const std::string where = options.joinAddress + ":" + std::to_string(options.joinPort);
  manager->logFailedJoins = false;  // the one line below says it
  if (!manager->StartClient(options.joinAddress, options.joinPort)) {
    std::fprintf(stderr, "torvaline: could not join %s: %s\n", where.c_str(), manager->lastError().c_str());
    return kExitNetwork;
  }
  FramePacer pacer(options);
  NetSession* session = manager->lastSession();
  // The handshake needs engine frames to progress, so waiting here without stepping would never
  // finish.
  while (!manager->isClientActive() && !session->ended()) {  // the session gives up after its connect timeout
    engine.Step();
    pacer.AfterFrame();
  }
  if (!manager->isClientActive()) {
    std::fprintf(stderr, "torvaline: could not join %s: %s\n", where.c_str(), session->endReason().c_str());
    return kExitNetwork;
  }
  return 0;
}

// A missing manager counts as ended too, so a run whose scene no longer has one stops as well.
bool NetworkEnded() {
  NetManager* m = NetManager::Instance();
  return !m || !m->session();
}

}  // namespace tv::app
