// The touch controls: deploy mode and selection mode exclude each other and hold the camera; the pan flags; the
// buttons hide until both players are here.
#include "multiplayer/TwoPlayerFixture.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"

namespace tv::test {
namespace {

// Looks the controls up by the object's name in the loaded scene.
MobileMultiplayer* Controls() { return GameObject::Find("Mobile multiplayer")->GetComponent<MobileMultiplayer>(); }

TEST_F(TwoPlayerScene, DeployAndSelectionModesExcludeEachOtherAndHoldTheCamera) {
  MobileMultiplayer* m = Controls();
  CharacterManagerMultiplayer* c = Host();
  // This call is a toggle: here it turns the selection on, after deploy mode it turns it on again,
  // and the third call turns it off.
  c->selectCharacters();
  EXPECT_TRUE(CharacterManagerMultiplayer::selectionMode);
  EXPECT_FALSE(MobileMultiplayer::camEnabled);
  m->toggleDeployMode();
  EXPECT_TRUE(MobileMultiplayer::deployMode);
  EXPECT_FALSE(CharacterManagerMultiplayer::selectionMode) << "deploy mode switches the selection off";
  EXPECT_FALSE(MobileMultiplayer::camEnabled);
  c->selectCharacters();
  EXPECT_FALSE(MobileMultiplayer::deployMode) << "and the other way round";
  c->selectCharacters();
  // The camera is released only now that both modes are off; passing from one mode to the other
  // kept it held.
  EXPECT_TRUE(MobileMultiplayer::camEnabled);
  m->toggleDeployMode();
  m->toggleDeployMode();
  EXPECT_TRUE(MobileMultiplayer::camEnabled);
  // Each call flips the move flag and swaps the button's picture to match, so the second call
  // brings back the first picture.
  m->switchSelectionMode();
  EXPECT_TRUE(MobileMultiplayer::selectionModeMove);
  EXPECT_EQ(m->switchSelectionModeButton->GetComponent<Image>()->sprite, m->moveUnits);
  m->switchSelectionMode();
  EXPECT_EQ(m->switchSelectionModeButton->GetComponent<Image>()->sprite, m->selectUnits);
}

TEST_F(TwoPlayerScene, PanButtonsSetTheirFlagsAndTheButtonsHideWithOnePlayer) {
  MobileMultiplayer* m = Controls();
  m->moveCameraButtonUp("left");  // never pressed: only clears
  EXPECT_FALSE(m->moveLeft);
  // An unknown direction must leave all four flags clear.
  m->moveCameraButtonDown("sideways");
  EXPECT_FALSE(m->moveLeft || m->moveRight || m->moveUp || m->moveDown);
  // Neither button is released, so the camera pans on both axes through all ten frames.
  m->moveCameraButtonDown("right");
  m->moveCameraButtonDown("up");
  Time::SetTimeScale(1.f);
  const glm::vec3 before = Camera::main()->transform()->position();
  Step(10);
  const glm::vec3 moved = Camera::main()->transform()->position() - before;
  // Projecting the movement on the camera's own axes keeps the check valid however the scene turns
  // the camera.
  EXPECT_GT(glm::dot(moved, Camera::main()->transform()->right()), 0.f);
  EXPECT_GT(glm::dot(moved, Camera::main()->transform()->up()), 0.f);
  EXPECT_TRUE(m->buttons->activeSelf());
  Object::Destroy(Player(1));
  Step(2);
  EXPECT_FALSE(m->buttons->activeSelf());
}

}  // namespace
}  // namespace tv::test
