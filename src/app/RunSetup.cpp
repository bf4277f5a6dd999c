/*
 * Takes a run from parsed options to a loaded first scene, steps it to its end and prints the
 * closing line. Preparation has two halves: first the folders, files and scene named by the flags
 * are checked, then the engine is created and the script, scene and network are set going. The
 * first failure prints one line and gives the exit code. Script playback hangs on engine hooks
 * that point into the ScriptPlayer, so the caller must keep `script` alive for as long as the
 * engine steps.
 */
#include "app/RunSetup.h"

#include "app/NetStart.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/RunReport.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"

namespace tv::app {

namespace {
// Returns the exit code so that a check can print and leave in one statement.
int Fail(const std::string& message) {
  std::fprintf(stderr, "torvaline: %s\n", message.c_str());
  return 2;
}
}  // namespace

int PrepareRun(const Options& options, bool userPrefsByDefault, std::unique_ptr<Engine>& engine,
               std::unique_ptr<ScriptPlayer>& script) {
  if (!options.assets.empty()) {
    if (!std::filesystem::is_directory(options.assets)) return Fail("--assets: no folder '" + options.assets + "'");
    // Comes before the scene checks below, which look under this root.
    Assets::SetRoot(options.assets);
  }
  if (!options.screenshot.empty()) {
    const std::filesystem::path shot(options.screenshot);
    // A bare "shot.png" has no parent path and stands for the current folder. Checking now spares
    // a long run that could not write its picture at the end.
    const std::filesystem::path folder = shot.parent_path().empty() ? "." : shot.parent_path();
    if (std::filesystem::is_directory(shot)) return Fail("--screenshot: '" + options.screenshot + "' is a folder");
    if (!std::filesystem::is_directory(folder))
      return Fail("--screenshot: no folder '" + folder.string() + "' to write '" + options.screenshot + "' in");
  }
  // An explicit --prefs wins, then the user's default file if the caller wants it; otherwise this
  // stays empty.
  std::optional<std::filesystem::path> prefsFile;
  if (!options.prefs.empty())
    prefsFile = options.prefs;
  else if (userPrefsByDefault)
    prefsFile = PlayerPrefs::DefaultPath();
  if (prefsFile)
    if (std::string problem = PlayerPrefs::CheckPath(*prefsFile); !problem.empty()) return Fail(problem);
  std::optional<Script> loaded;
  if (!options.script.empty()) {
    std::string error;
    loaded = LoadScript(options.script, error);
    if (!loaded) return Fail(error);
  }
  std::string scene = options.scene;
  if (scene.empty()) {
    LogCapture quiet;  // a broken build list is reported by the one line below
    const auto& list = SceneManager::BuildList();
    if (list.empty())
      return Fail(quiet.lines().empty() ? "scenes/build.json lists no scene to start in" : quiet.lines().front().text);
    scene = list.front();
  }
  if (!SceneManager::Exists(scene)) return Fail("no scene '" + scene + "' (looked in " + (Assets::Root() / "scenes").string() + ")");
  // Read the scene once before the engine exists, so that a broken file stops the run before prefs are touched.
  {
    LogCapture quiet;
    auto json = Assets::LoadJson("scenes/" + scene + ".json");
    if (!json) return Fail(quiet.lines().empty() ? "scene '" + scene + "' is unreadable" : quiet.lines().front().text);
    if (!json->is_object() || !json->contains("objects") || !(*json)["objects"].is_array())
      return Fail("scenes/" + scene + ".json: /objects: a scene needs a list of objects");
  }

  EngineConfig config;
  config.frameDelta = options.dt;
  config.maxFrameDelta = std::max(config.maxFrameDelta, options.dt);  // a long --dt is what was asked: not capped
  config.seed = options.seed;
  config.assets = options.assets;
  config.prefsFile = prefsFile;
  engine = std::make_unique<Engine>(config);
  // Set before the scene loads, so that the scene starts with the requested size.
  Screen::SetSize(options.width, options.height);
  if (loaded) {
    // Stored values must be in place before the first scene loads, and must be applied before
    // `loaded` is moved from on the next line.
    ApplyScriptPrefs(*loaded);
    script = std::make_unique<ScriptPlayer>(std::move(*loaded));
    ScriptPlayer* player = script.get();
    engine->frameHook = [player] { player->AfterFrame(Time::clock.unscaledTime, Time::clock.frameCount); };
    // With every_load the script starts over at a scene load: its values are stored again and its
    // times count from that load.
    if (player->script().everyLoad)
      engine->sceneLoadHook = [player] {
        ApplyScriptPrefs(player->script());
        player->Restart(Time::clock.unscaledTime, Time::clock.frameCount);
      };
  }
  if (!engine->LoadSceneNow(scene)) {
    // On failure the caller gets no engine back, here and after a failed network start.
    engine.reset();
    return Fail("scene '" + scene + "' could not be loaded");
  }
  // Needs the loaded scene, because the NetManager is looked up in it. Its own message is already
  // printed, so the code is passed on as it is.
  if (int code = StartNetwork(*engine, options); code != 0) {
    engine.reset();
    return code;
  }
  return 0;
}

void RunToEnd(Engine& engine, const Options& options, int defaultFrames) {
  // -1 means no frame limit: --seconds alone switches the default off. When both flags are given,
  // whichever is reached first ends the run.
  const int maxFrames = options.frames.value_or(options.seconds ? -1 : defaultFrames);
  FramePacer pacer(options);
  while (!engine.quitRequested()) {
    if (maxFrames >= 0 && Time::frameCount() >= maxFrames) break;
    // The small allowance absorbs rounding: sixty steps of 1/60 may add up to slightly less than 1
    // and would otherwise cost an extra frame.
    if (options.seconds && Time::unscaledTime() + 1e-9 >= *options.seconds) break;
    if (options.networked() && NetworkEnded()) break;  // the run ends with its session
    engine.Step();
    pacer.AfterFrame();
  }
}

void PrintRunLine(const std::string& extra) {
  // No separator stands before the last two parts, so a non-empty `extra` brings its own leading
  // space.
  std::printf("run: scene=%s frames=%d time=%.2f%s%s\n", SceneManager::GetActiveScene().name.c_str(), Time::frameCount(),
              Time::time(), RunReport::Line().c_str(), extra.c_str());
  std::fflush(stdout);
}

}  // namespace tv::app
