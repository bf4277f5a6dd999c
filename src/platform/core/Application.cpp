#include "platform/core/Application.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace tv {

void Application::Quit() {
  if (Engine* e = Engine::Current()) e->RequestQuit();
}

void Application::OpenURL(const std::string& url) {
  // A desktop build has no business launching programs named by data; it records the request instead.
  Debug::Log("OpenURL " + url);
}

}  // namespace tv
