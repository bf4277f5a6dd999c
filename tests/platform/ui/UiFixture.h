#pragma once
// Builds small canvases in code and taps them through the real input feed.
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/UiItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/WorldPointer.h"

namespace tv::testing {

// Draw-list readers: the item at `i` as the kind the test expects, and a rect's sprite by name ("" for none).
inline const UiRect& RectAt(const std::vector<UiItem>& list, size_t i) { return std::get<UiRect>(list.at(i)); }
inline const UiText& TextAt(const std::vector<UiItem>& list, size_t i) { return std::get<UiText>(list.at(i)); }
inline std::string SpriteName(const UiRect& r) { return r.sprite ? r.sprite->name() : std::string(); }

class UiFixture : public ::testing::Test {
 public:
  UiFixture() { Screen::SetSize(1280, 720); }
  ~UiFixture() override {
    WorldPointer::raycast = nullptr;
    Screen::Reset();
  }

  UiSystem& ui() { return *UiSystem::Get(); }

  GameObject* MakeCanvas(std::string name = "Canvas", int sortingOrder = 0) {
    GameObject* go = GameObject::Create(std::move(name));
    go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return go;
  }

  /// A rect pinned at its lower-left corner: `pos` from the parent's lower-left corner, canvas units.
  GameObject* MakeRect(GameObject* parent, std::string name, glm::vec2 pos, glm::vec2 size) {
    GameObject* go = GameObject::Create(std::move(name), parent->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = glm::vec2(0.f);
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return go;
  }

  /// An image with a button that counts its clicks into `clicks`.
  Button* MakeButton(GameObject* parent, std::string name, glm::vec2 pos, glm::vec2 size, int* clicks) {
    GameObject* go = MakeRect(parent, std::move(name), pos, size);
    go->AddComponent<Image>();
    auto* b = go->AddComponent<Button>();
    if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }

  /// A finger down in one frame and lifted in the next.
  void Tap(glm::vec2 p, int finger = 1) {
    InputFeed::TouchDown(finger, p);
    engine.Step();
    InputFeed::TouchUp(finger, p);
    engine.Step();
  }

  Engine engine;
};

}  // namespace tv::testing
