#pragma once
// ConnectionMenu: the stock menu of the network layer (template "Net/ConnectionMenu"): Host, Join with an address
// and a port typed into text fields ("127.0.0.1", 7777 from the scene's NetManager), Stop, and a status line. The
// game shows and hides it by code.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace tv {

class Button;
class InputField;
class NetManager;
class Text;

class ConnectionMenu : public Component {
 public:
  /// The manager it drives; empty: the first NetManager of the scene.
  Handle<NetManager> manager;

  void Show();
  void Hide();
  bool isShown() const;

  void OnHost();
  void OnJoin();
  void OnStop();

  void Awake() override;
  void Start() override;
  void Update() override;

  /// The menu of the scene (shown or hidden), or null.
  static ConnectionMenu* Instance();

 private:
  NetManager* Manager();
  bool ReadPort(int& port);

  Handle<GameObject> panel_;
  Handle<InputField> address_, port_;
  Handle<Button> host_, join_, stop_;
  Handle<Text> status_;
  std::string message_;  // a problem with what was typed, shown until the next try
};

}  // namespace tv
