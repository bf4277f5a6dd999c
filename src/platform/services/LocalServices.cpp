/*
 * Opens house ads, appends usage events to a file and runs the native alert. LogEvent takes its
 * path from FilePath and its text from Line, appends, then moves an oversized file aside. For the
 * alert, Show sets open_ and Answer clears it and raises buttonClicked. In a window the chosen
 * label waits in pending_ until AlertPump's AfterInput; headless, the script calls Answer itself.
 */
#include "platform/services/LocalServices.h"

#include <SDL.h>

#include <cstdio>
#include <ctime>

#include "platform/core/Application.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"
#include "platform/services/Services.h"

namespace tv {

TV_COMPONENT(HouseAdView, Component) { t.Method("Close", &HouseAdView::Close); }

void HouseAdView::Close() { Object::Destroy(gameObject()); }

bool HouseAd::Open() {
  const Template* tmpl = Resources::LoadTemplate(kTemplate);
  if (!tmpl) return false;
  return Instantiate(tmpl) != nullptr;
}

std::filesystem::path FileAnalytics::FilePath() {
  const std::filesystem::path prefs = PlayerPrefs::CurrentPath();
  if (prefs.empty()) return {};
  return prefs.parent_path() / kFileName;
}

std::string FileAnalytics::Line(const std::string& name, std::int64_t utcSeconds) {
  std::string line = "{\"event\": \"";
  // Unsigned, so that UTF-8 bytes from 0x80 up are not negative and do not fall into the c < 0x20
  // branch.
  for (unsigned char c : name) {
    if (c == '"' || c == '\\') {
      line += '\\';
      line += static_cast<char>(c);
    } else if (c < 0x20) {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\u%04x", c);
      line += esc;
    } else {
      line += static_cast<char>(c);
    }
  }
  line += "\", \"time\": " + std::to_string(utcSeconds) + "}\n";
  return line;
}

void FileAnalytics::LogEvent(const std::string& name) {
  const std::filesystem::path path = FilePath();
  if (path.empty()) return;
  const std::string line = Line(name, static_cast<std::int64_t>(std::time(nullptr)));
  FILE* f = std::fopen(path.c_str(), "a");
  if (!f) {
    if (!warned_) Debug::LogWarning("analytics: cannot open " + path.string());
    warned_ = true;
    return;
  }
  std::fputs(line.c_str(), f);
  // After an append the position is the end of the file, so this is its whole size; it must be
  // read before fclose.
  const long size = std::ftell(f);
  const bool ok = std::fclose(f) == 0;
  if (!ok && !warned_) Debug::LogWarning("analytics: cannot write " + path.string()), warned_ = true;
  if (ok) ++sent_;
  // A failed ftell gives -1 and skips this. A file of exactly 1048576 bytes stays; one byte more
  // moves it, including the line just written.
  if (size > 0 && static_cast<std::uintmax_t>(size) > kMaxBytes) {
    std::error_code ec;
    std::filesystem::rename(path, std::filesystem::path(path.string() + ".1"), ec);
    if (ec && !warned_) Debug::LogWarning("analytics: cannot move " + path.string() + " aside"), warned_ = true;
  }
}

void LocalAlert::Show(const std::string& title, const std::string& message, const std::string& positive,
                      const std::string& negative) {
  if (open_) return;  // one alert at a time
  open_ = true;
  if (!Application::windowed) {
    Debug::Log("ALERT " + title + " | " + message);
    return;  // the runner's script answers
  }
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, negative.c_str()},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, positive.c_str()},
  };
  const SDL_MessageBoxData box = {SDL_MESSAGEBOX_INFORMATION, SDL_GL_GetCurrentWindow(), title.c_str(), message.c_str(),
                                  2, buttons, nullptr};
  int pressed = 0;
  if (SDL_ShowMessageBox(&box, &pressed) != 0) {
    Debug::LogWarning(std::string("alert: cannot show a message box: ") + SDL_GetError());
    open_ = false;  // nothing reported, as a platform alert that cannot be shown
    return;
  }
  pending_ = pressed == 1 ? positive : negative;  // raised next frame, as the platform's event would be
}

bool LocalAlert::Answer(const std::string& label) {
  if (!open_) return false;
  // Cleared before the listeners run, so one of them can Show a follow-up alert; while open_ is
  // true, Show returns at once.
  open_ = false;
  pending_.reset();
  buttonClicked.Invoke(label);
  return true;
}

void LocalAlert::RaisePending() {
  if (!pending_) return;
  // A copy, because Answer resets pending_ before it uses the label.
  const std::string label = *pending_;
  Answer(label);
}

namespace {
// Raises a window alert's answer on the frame after the box closed.
class AlertPump final : public EngineSystem {
 public:
  void AfterInput() override {
    // An alert of another type, put in through Services::Use, fails the cast and is left alone.
    if (auto* local = dynamic_cast<LocalAlert*>(&Services::alert())) local->RaisePending();
  }
};
TV_ENGINE_SYSTEM(AlertPump, 900);
}  // namespace

}  // namespace tv
