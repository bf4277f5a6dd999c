/*
 * Connects a panel of text fields and buttons to the scene's NetManager. Awake looks up the parts
 * by path and hooks up the buttons, and Start fills empty fields from the manager. A click
 * validates the typed text, stores it on the manager and then starts a session. Update runs each
 * frame and derives the button states and status line from the manager's current session, so the
 * only state kept here between frames is the last problem message.
 */
#include "platform/net/ConnectionMenu.h"

#include <charconv>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/net/NetManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace tv {

TV_COMPONENT(ConnectionMenu, Component) {
  t.Field("manager", &ConnectionMenu::manager);
  t.Method("Show", &ConnectionMenu::Show);
  t.Method("Hide", &ConnectionMenu::Hide);
  t.Method("OnHost", &ConnectionMenu::OnHost);
  t.Method("OnJoin", &ConnectionMenu::OnJoin);
  t.Method("OnStop", &ConnectionMenu::OnStop);
}

namespace {
// Null when the path or the component is missing. The handle then stays empty, so each use of a
// part is guarded and a menu lacking some parts still works.
template <class T> T* Part(Transform* root, std::string_view path) {
  Transform* t = root->Find(path);
  return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

ConnectionMenu* ConnectionMenu::Instance() { return FindObjectOfType<ConnectionMenu>(/*includeInactive=*/true); }

void ConnectionMenu::Awake() {
  // The parts are the template's own children, found by their names.
  if (Transform* p = transform()->Find("Panel")) panel_ = p->gameObject();
  address_ = Part<InputField>(transform(), "Panel/Address");
  port_ = Part<InputField>(transform(), "Panel/Port");
  host_ = Part<Button>(transform(), "Panel/HostButton");
  join_ = Part<Button>(transform(), "Panel/JoinButton");
  stop_ = Part<Button>(transform(), "Panel/StopButton");
  status_ = Part<Text>(transform(), "Panel/Status");
  if (host_) host_->onClick.AddListener([this] { OnHost(); }, this);
  if (join_) join_->onClick.AddListener([this] { OnJoin(); }, this);
  if (stop_) stop_->onClick.AddListener([this] { OnStop(); }, this);
}

void ConnectionMenu::Start() {
  if (NetManager* m = Manager()) {
    // Only an empty field is filled, so text already set in the scene wins over the manager's
    // value.
    if (address_ && address_->text.empty()) address_->text = m->networkAddress;
    if (port_ && port_->text.empty()) port_->text = std::to_string(m->networkPort);
  }
}

// Looked up again on each call while the handle is empty, so a manager that appears after this
// menu is still found.
NetManager* ConnectionMenu::Manager() {
  if (!manager) manager = FindObjectOfType<NetManager>(/*includeInactive=*/true);
  return manager.get();
}

void ConnectionMenu::Show() {
  if (GameObject* p = panel_.get()) p->SetActive(true);
}
void ConnectionMenu::Hide() {
  if (GameObject* p = panel_.get()) p->SetActive(false);
}
bool ConnectionMenu::isShown() const { return panel_ && panel_->activeInHierarchy(); }

// On failure the reason goes into message_ for the status line. A missing field reads as empty
// text and fails too.
bool ConnectionMenu::ReadPort(int& port) {
  const std::string text = port_ ? port_->text : std::string();
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
  // The end check refuses trailing characters: "7777x" parses as 7777 but stops before the x.
  // "70000" parses fully and fails on the range.
  if (ec != std::errc() || end != text.data() + text.size() || port < 1 || port > 65535) {
    message_ = "The port is a number from 1 to 65535";
    return false;
  }
  return true;
}

void ConnectionMenu::OnHost() {
  NetManager* m = Manager();
  int port = 0;
  message_.clear();
  // The session test comes before ReadPort, so a click during a session does not leave a port
  // message behind.
  if (!m || m->session() || !ReadPort(port)) return;
  m->networkPort = port;
  if (!m->StartHost(port)) message_ = "Could not host: " + m->lastError();
}

void ConnectionMenu::OnJoin() {
  NetManager* m = Manager();
  int port = 0;
  message_.clear();
  if (!m || m->session() || !ReadPort(port)) return;
  const std::string address = address_ ? address_->text : std::string();
  if (address.empty()) {
    message_ = "Type the host's address";
    return;
  }
  // Stored before the start because Update shows the manager's address and port while joining.
  m->networkAddress = address;
  m->networkPort = port;
  if (!m->StartClient(address, port)) message_ = "Could not join: " + m->lastError();
}

void ConnectionMenu::OnStop() {
  message_.clear();
  if (NetManager* m = Manager()) {
    // The role of the session is not checked here, so both stops are called.
    m->StopHost();
    m->StopClient();
  }
}

void ConnectionMenu::Update() {
  NetManager* m = Manager();
  NetSession* running = m ? m->session() : nullptr;
  if (running) {
    message_.clear();  // what went wrong before is over
    if (address_) address_->text = m->networkAddress;  // what the session runs on, however it was started
    if (port_) port_->text = std::to_string(m->networkPort);
  }
  if (host_) host_->interactable = m && !running;
  if (join_) join_->interactable = m && !running;
  if (stop_) stop_->interactable = running != nullptr;
  if (address_) address_->interactable = !running;
  if (port_) port_->interactable = !running;
  Text* status = status_.get();
  if (!status) return;
  // The first matching case wins: a problem from the last click hides the end reason of an earlier
  // session. Slots count from 0, so slot 0 shows as player 1.
  std::string line;
  if (!m) line = "No network manager in this scene";
  else if (!message_.empty()) line = message_;
  else if (running && running->isServer()) line = "Hosting on port " + std::to_string(running->port()) + " - players: " + std::to_string(running->playerCount());
  else if (running && running->isClient()) line = "Joined as player " + std::to_string(running->localSlot() + 1);
  else if (running) line = "Joining " + m->networkAddress + ":" + std::to_string(m->networkPort) + " ...";
  else if (m->lastSession() && m->lastSession()->ended() && !m->lastSession()->endReason().empty())
    line = "Not connected: " + m->lastSession()->endReason();
  else line = "Host a battle, or join one";
  status->text = line;
}

}  // namespace tv
