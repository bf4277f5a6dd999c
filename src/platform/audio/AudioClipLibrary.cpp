/*
 * Makes clips from short synthesis recipes when a name is first asked for and keeps them in one
 * cache together with registered clips. Get looks in the cache before the recipe table, so a
 * registered clip takes the place of a built-in with the same name. A separate set remembers the
 * registered names, which lets UnloadUnused drop generated clips and spare the rest. The JSON
 * reader at the end resolves names from data through Get.
 */
#include "platform/audio/AudioClipLibrary.h"

#include <cassert>
#include <functional>

#include "platform/audio/AudioSynth.h"
#include "platform/core/Resources.h"

namespace tv {

namespace {

using namespace synth;
using Recipe = AudioClipPtr (*)(std::string name);

// A gunshot: a sharp noise crack over a short low thump.
AudioClipPtr Shot(std::string name, float cutoff, float length, float thumpHz, unsigned seed) {
  // The envelopes scale with the length, so a longer shot also rings longer: at 0.25 their third
  // values are 0.05 and 0.0625. The thump's second frequency is half its first, 160 and 80 for
  // "shot".
  return Mix(std::move(name), {{Noise("", length, {0.9f, 0.001f, length / 5.0f}, cutoff, seed)},
                               {Sweep("", thumpHz, thumpHz * 0.5f, length, {0.6f, 0.002f, length / 4.0f}), 0.0f}});
}

// Note i is placed at i * step. A zero frequency adds no part but still uses up its step, which
// makes it a rest. Notes may be longer than the step and then overlap: "win" places a 0.4 s note
// every 0.16 s.
AudioClipPtr Notes(std::string name, const std::vector<float>& hz, float step, float noteLength, Wave wave,
                   float volume) {
  std::vector<Part> parts;
  for (size_t i = 0; i < hz.size(); ++i)
    if (hz[i] > 0.0f)
      parts.push_back({Tone("", hz[i], noteLength, {volume, 0.01f, noteLength / 2.5f, 0.03f}, wave), step * i});
  return Mix(std::move(name), parts);
}

// A calm looping battle tune: a bass line under a triangle-wave melody, 8 bars of 2 s.
AudioClipPtr Music(std::string name) {
  const float beat = 0.5f;
  const std::vector<float> melody = {392, 440, 494, 587, 523, 494, 440, 392, 330, 392, 440, 392, 349, 330, 294, 0,
                                     392, 494, 587, 659, 587, 523, 494, 440, 392, 440, 494, 440, 392, 370, 392, 0};
  // Both lists hold 32 entries, which keeps bass and melody in line; a change to one needs the
  // same count in the other. Every second bass entry is a rest, so the 0.9 s notes end before the
  // next one, 1.0 s later.
  const std::vector<float> bass = {98, 0, 98, 0, 110, 0, 110, 0, 82, 0, 82, 0, 87, 0, 73, 0,
                                   98, 0, 98, 0, 131, 0, 123, 0, 110, 0, 110, 0, 73, 0, 98, 0};
  return Mix(std::move(name), {{Notes("", melody, beat, beat * 0.9f, Wave::Triangle, 0.35f), 0.0f},
                               {Notes("", bass, beat, beat * 1.8f, Wave::Sine, 0.4f), 0.0f}});
}

struct Builtin {
  const char* name;
  // A plain function pointer accepts lambdas without captures, so a recipe's tuning numbers have
  // to stand in its own body.
  Recipe make;
};

// Searched from the top, so of two entries with the same name the first would win. Scene data
// refers to these names; renaming an entry makes Read fail for data that still uses the old one.
const Builtin kBuiltins[] = {
    {"button", [](std::string n) { return Tone(std::move(n), 1200, 0.06f, {0.5f, 0.002f, 0.02f}, Wave::Square); }},
    {"shot", [](std::string n) { return Shot(std::move(n), 6000, 0.25f, 160, 11); }},
    {"pistol", [](std::string n) { return Shot(std::move(n), 7000, 0.18f, 220, 12); }},
    {"rifle", [](std::string n) { return Shot(std::move(n), 5000, 0.3f, 140, 13); }},
    {"machineGun", [](std::string n) { return Shot(std::move(n), 5500, 0.14f, 180, 14); }},
    {"shotgun", [](std::string n) { return Shot(std::move(n), 3000, 0.45f, 100, 15); }},
    {"sniper", [](std::string n) { return Shot(std::move(n), 4000, 0.6f, 90, 16); }},
    {"laser", [](std::string n) { return Sweep(std::move(n), 2400, 300, 0.25f, {0.5f, 0.003f, 0.12f}, Wave::Square); }},
    {"explosion",
     [](std::string n) {
       return Mix(std::move(n), {{Noise("", 1.4f, {1.0f, 0.005f, 0.35f}, 900, 21)},
                                 {Sweep("", 90, 35, 1.0f, {0.8f, 0.005f, 0.3f})}});
     }},
    {"rocketLaunch",
     [](std::string n) {
       return Mix(std::move(n), {{Noise("", 0.9f, {0.7f, 0.05f, 0.4f}, 2500, 22)},
                                 {Sweep("", 200, 700, 0.9f, {0.3f, 0.05f, 0.5f}, Wave::Saw)}});
     }},
    {"reload",
     [](std::string n) {
       // The two noise bursts are 0.35 s apart and last 0.05 and 0.07 s, so silence separates
       // them.
       return Mix(std::move(n), {{Noise("", 0.05f, {0.7f, 0.001f, 0.01f}, 8000, 31), 0.0f},
                                 {Noise("", 0.07f, {0.8f, 0.001f, 0.015f}, 6000, 32), 0.35f}});
     }},
    {"dryFire", [](std::string n) { return Noise(std::move(n), 0.05f, {0.6f, 0.001f, 0.008f}, 9000, 33); }},
    {"splat",
     [](std::string n) {
       return Mix(std::move(n), {{Noise("", 0.3f, {0.8f, 0.003f, 0.08f}, 700, 41)},
                                 {Sweep("", 180, 60, 0.25f, {0.5f, 0.003f, 0.08f})}});
     }},
    {"sword",
     [](std::string n) {
       // The tone enters at 0.1 s, while the 0.18 s noise is still running, so the two overlap.
       return Mix(std::move(n), {{Noise("", 0.18f, {0.5f, 0.06f, 0.05f}, 5000, 51)},
                                 {Tone("", 2100, 0.3f, {0.25f, 0.001f, 0.08f}, Wave::Triangle), 0.1f}});
     }},
    {"swing", [](std::string n) { return Noise(std::move(n), 0.22f, {0.45f, 0.09f, 0.06f}, 1800, 52); }},
    {"punch", [](std::string n) { return Noise(std::move(n), 0.12f, {0.8f, 0.002f, 0.03f}, 500, 53); }},
    {"goldMining", [](std::string n) { return Tone(std::move(n), 1650, 0.35f, {0.4f, 0.001f, 0.09f}, Wave::Triangle); }},
    {"treeBreak", [](std::string n) { return Noise(std::move(n), 0.7f, {0.8f, 0.002f, 0.2f}, 1500, 61); }},
    {"win", [](std::string n) { return Notes(std::move(n), {523, 659, 784, 1047}, 0.16f, 0.4f, Wave::Square, 0.3f); }},
    {"battleStart",
     [](std::string n) { return Notes(std::move(n), {392, 392, 523}, 0.25f, 0.45f, Wave::Saw, 0.35f); }},
    {"soldierReady", [](std::string n) { return Notes(std::move(n), {660, 880}, 0.08f, 0.12f, Wave::Square, 0.3f); }},
    {"robotReady", [](std::string n) { return Sweep(std::move(n), 300, 1200, 0.3f, {0.35f, 0.01f, 0.0f}, Wave::Square); }},
    {"goblinReady", [](std::string n) { return Sweep(std::move(n), 900, 500, 0.25f, {0.4f, 0.01f, 0.1f}, Wave::Saw); }},
    {"wizardReady",
     [](std::string n) { return Notes(std::move(n), {880, 1109, 1319, 1760}, 0.06f, 0.3f, Wave::Sine, 0.3f); }},
    {"spin", [](std::string n) { return Noise(std::move(n), 1.0f, {0.4f, 0.0f, 0.0f, 0.0f}, 1200, 71); }},
    {"music", Music},
    {"mapSelect", [](std::string n) { return Sweep(std::move(n), 520, 880, 0.09f, {0.45f, 0.003f, 0.04f}, Wave::Triangle); }},
    {"zoneUnlocked",
     [](std::string n) { return Notes(std::move(n), {523, 659, 784, 1047, 1319}, 0.12f, 0.5f, Wave::Triangle, 0.35f); }},
};

}  // namespace

// A function-local static is built on the first call, so code that runs during static
// initialisation can use the cache whatever the order of the source files. The transparent
// comparator lets find take a string_view without building a string.
std::map<std::string, AudioClipPtr, std::less<>>& AudioClipLibrary::Cache() {
  static std::map<std::string, AudioClipPtr, std::less<>> cache;
  return cache;
}

// Repeated calls share one clip for as long as it stays cached. An unknown name leaves no entry
// behind, so a later Register can still supply it.
AudioClipPtr AudioClipLibrary::Get(std::string_view name) {
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  for (const auto& b : kBuiltins) {
    if (name == b.name) {
      AudioClipPtr clip = b.make(std::string(name));
      cache.emplace(std::string(name), clip);
      return clip;
    }
  }
  return nullptr;
}

void AudioClipLibrary::Register(AudioClipPtr clip) {
  assert(clip && "AudioClipLibrary::Register needs a clip");
  Registered().insert(clip->name());
  // The key is read before the assignment empties the pointer, since std::move by itself is just a
  // cast. Replacing a clip affects later lookups; holders of the old pointer keep the old sound.
  Cache()[clip->name()] = std::move(clip);
}

std::set<std::string, std::less<>>& AudioClipLibrary::Registered() {
  static std::set<std::string, std::less<>> names;
  return names;
}

size_t AudioClipLibrary::UnloadUnused() {
  size_t dropped = 0;
  std::erase_if(Cache(), [&dropped](const auto& entry) {
    // A use count of 1 means the cache is the sole owner. The name check spares registered clips,
    // which may have no recipe to make them again.
    const bool unused = entry.second.use_count() == 1 && !Registered().count(entry.first);
    dropped += unused;
    return unused;
  });
  return dropped;
}

namespace {
// Generated clips that no source holds are made again on their next use.
[[maybe_unused]] const int kUnloader = Resources::AddUnloader(30, [] { return AudioClipLibrary::UnloadUnused(); });
}  // namespace

// The map merges both sources, so a built-in that is already cached is listed once, and it also
// gives the sorted order. Listing names does not generate any clip.
std::vector<std::string> AudioClipLibrary::Names() {
  std::map<std::string, bool> names;
  for (const auto& b : kBuiltins) names[b.name] = true;
  for (const auto& [name, clip] : Cache()) names[name] = true;
  std::vector<std::string> out;
  for (const auto& [name, unused] : names) out.push_back(name);
  return out;
}

}  // namespace tv

namespace tv {

// Null is a valid value and succeeds. A value of the wrong type leaves the field as it was, while
// an unknown name has already cleared it when the error is reported. A built-in clip may be
// generated here, during loading.
bool FieldCodec<AudioClipPtr>::Read(const nlohmann::json& j, AudioClipPtr& out, LoadContext& ctx) {
  if (j.is_null()) return out.reset(), true;
  if (!j.is_string()) {
    ctx.Error("expected a sound name such as \"explosion\"");
    return false;
  }
  out = AudioClipLibrary::Get(j.get_ref<const std::string&>());
  if (!out) {
    ctx.Error("no sound named \"" + j.get<std::string>() + "\"");
    return false;
  }
  return true;
}

}  // namespace tv
