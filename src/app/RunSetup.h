#pragma once
// What every kind of run does before its first frame: check the flags' files, make the engine, apply the script's
// stored values and load the first scene.
#include <memory>
#include <string>

#include "app/Options.h"
#include "app/ScriptPlayer.h"

namespace tv {
class Engine;
}

namespace tv::app {

/// 0 when ready; otherwise a one-line error was printed and the exit code (2) is returned. Nothing is written to
/// the prefs file before every check has passed.
int PrepareRun(const Options& options, bool userPrefsByDefault, std::unique_ptr<Engine>& engine,
               std::unique_ptr<ScriptPlayer>& script);

/// Steps the engine until --frames or --seconds (or `defaultFrames` when neither is given) or a quit request.
void RunToEnd(Engine& engine, const Options& options, int defaultFrames);

/// The final "run: scene=... frames=... time=..." line with every registered report field, then `extra`.
void PrintRunLine(const std::string& extra = {});

}  // namespace tv::app
