/*
 * Chooses between the device and silence. A caller's refusal or the environment variable skips
 * opening the device, and a failed open falls back with its error text in the note, so the result
 * is not null.
 */
#include "platform/audio/AudioBackend.h"

#include <cstdlib>
#include <string_view>

#include "platform/audio/SdlMixerBackend.h"
#include "platform/audio/SilentBackend.h"

namespace tv {

std::unique_ptr<AudioBackend> OpenAudioBackend(bool allowDevice, std::string& note) {
  const char* forced = std::getenv("TORVALINE_AUDIO");
  if (forced && std::string_view(forced) == "silent") allowDevice = false;
  if (!allowDevice) {
    note = "audio: silent (no device requested)";
    return std::make_unique<SilentBackend>();
  }
  std::string error;
  if (auto device = SdlMixerBackend::Open(error)) {
    note = "audio: sdl_mixer device open";
    return device;
  }
  note = "audio: silent (" + error + ")";
  return std::make_unique<SilentBackend>();
}

}  // namespace tv
