/*
 * Forwards quit requests to the current engine, if there is one, and opens web pages on request.
 */
#include "platform/core/Application.h"

#include <SDL.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace tv {

void Application::Quit() {
  if (Engine* e = Engine::Current()) e->RequestQuit();
}

void Application::OpenURL(const std::string& url) {
  if (url.rfind("https://", 0) != 0 || url.size() <= 8) {
    Debug::LogWarning("OpenURL refused: only https:// pages are opened");
    return;
  }
  Debug::Log("OpenURL " + url);
  if (windowed && SDL_OpenURL(url.c_str()) != 0) Debug::LogWarning(std::string("OpenURL failed: ") + SDL_GetError());
}

}  // namespace tv
