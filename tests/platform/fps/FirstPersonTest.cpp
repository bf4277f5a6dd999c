// The first-person package: the damage receiver, the walking controller, the hand gun and its pickups, the display
// and the touch controls feeding the player's input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/Input.h"
#include "platform/core/Reflection.h"
#include "platform/core/Screen.h"
#include "platform/fps/DamageReceiver.h"
#include "platform/fps/FirstPersonController.h"
#include "platform/fps/FpsHud.h"
#include "platform/fps/FpsInput.h"
#include "platform/fps/FpsInterfaceManager.h"
#include "platform/fps/FpsPickup.h"
#include "platform/fps/FpsTouchInterface.h"
#include "platform/fps/FpsWeapon.h"
#include "platform/fps/TouchJoystick.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace tv {

// A target that counts the hits handed to its reflected "Damage".
class HitCounter : public Component {
 public:
  float taken = 0.f;
  int calls = 0;
  void Damage(float amount) {
    taken += amount;
    ++calls;
  }
};
// Registers the name that the receiver's relayMethod uses to find the function.
TV_COMPONENT(HitCounter, Component) { t.Method("Damage", &HitCounter::Damage); }

namespace {

class FirstPerson : public test::PhysicsFixture {
 protected:
  // The input feed is static, so touches are cleared before and after each test to keep them from
  // reaching the next one.
  void SetUp() override { InputFeed::Reset(); }
  void TearDown() override { InputFeed::Reset(); }

  /// A player with its feet at `feet`, looking along +z, its eye 1.6 up.
  GameObject* Player(glm::vec3 feet) {
    GameObject* p = Make("Player", feet);
    input = p->AddComponent<FpsInput>();
    // With the keyboard off, only what a test or the touch controls feed in moves the player.
    input->useKeyboard = false;
    receiver = p->AddComponent<DamageReceiver>();
    controller = p->AddComponent<FirstPersonController>();
    // The head is a child of the body, so turning the body carries the view along while the head
    // tilts by itself.
    Transform* head = Make("Head", feet + glm::vec3(0, 1.6f, 0), p->transform())->transform();
    controller->head = head;
    camera = head->gameObject()->AddComponent<Camera>();
    weapon = p->AddComponent<FpsWeapon>();
    weapon->eye = camera;
    return p;
  }
  /// A standing target with a receiver that relays to HitCounter, centred at `at`.
  HitCounter* Target(glm::vec3 at) {
    BoxCollider* box = Box("Target", at, {1, 2, 1});
    auto* counter = box->gameObject()->AddComponent<HitCounter>();
    // Naming a method makes the receiver pass hits on instead of lowering its own health.
    box->gameObject()->AddComponent<DamageReceiver>()->relayMethod = "Damage";
    return counter;
  }

  FpsInput* input = nullptr;
  DamageReceiver* receiver = nullptr;
  FirstPersonController* controller = nullptr;
  Camera* camera = nullptr;
  FpsWeapon* weapon = nullptr;
};

TEST_F(FirstPerson, ReceiverKeepsItsHealthOrHandsHitsToTheObjectsDamage) {
  auto* own = Make("Own", {0, 0, 0})->AddComponent<DamageReceiver>();
  struct Case {
    float amount;
    float health;
  } cases[] = {{0.25f, 0.75f}, {-1.f, 0.75f}, {NAN, 0.75f}, {INFINITY, 0.75f}, {2.f, 0.f}};
  for (const Case& c : cases) {
    own->ApplyDamage(c.amount);
    EXPECT_FLOAT_EQ(own->health, c.health) << "amount " << c.amount;
  }
  EXPECT_TRUE(own->isDown());
  own->Heal(5.f);
  // Healing is capped too: 0 + 5 ends at 1.
  EXPECT_FLOAT_EQ(own->health, 1.f);

  HitCounter* target = Target({0, 0, 10});
  auto* relay = target->GetComponent<DamageReceiver>();
  GameObject* relayed = nullptr;
  // The event is static and shared by all receivers; the target is passed along as the owner of
  // the handler.
  DamageReceiver::OnRelayedHit.Add(target, [&](GameObject* go, float) { relayed = go; });
  relay->ApplyDamage(30.f);
  EXPECT_EQ(target->calls, 1);
  // The amount arrives unchanged, on whatever scale the object uses, and the relay's own health
  // stays full.
  EXPECT_FLOAT_EQ(target->taken, 30.f);
  EXPECT_FLOAT_EQ(relay->health, 1.f);  // the object's own rules decide
  EXPECT_EQ(relayed, target->gameObject());
}

TEST_F(FirstPerson, ControllerStandsOnTheGroundFallsWhenItEndsAndStopsAtWalls) {
  Box("Ground", {0, 2.5f, 0}, {40, 1, 40});  // top at 3
  Box("Wall", {0, 5, 6}, {20, 4, 1});       // near face at z = 5.5
  GameObject* p = Player({0, 5, 0});
  engine.RunSeconds(1.0);
  EXPECT_NEAR(p->transform()->position().y, 3.f, 1e-3f);  // fell onto the ground
  EXPECT_TRUE(controller->grounded());

  input->SetMove({0, 1});  // straight at the wall
  engine.RunSeconds(2.0);
  const glm::vec3 at = p->transform()->position();
  // The body stops one radius short of the wall's face at 5.5; the margin absorbs rounding.
  EXPECT_LT(at.z, 5.5f - controller->radius + 1e-3f);
  EXPECT_GT(at.z, 4.5f);
  EXPECT_NEAR(at.y, 3.f, 1e-3f);

  input->SetMove({1, 0});  // along the wall, then off the ground's edge
  engine.RunSeconds(4.0);
  // The ground is 40 wide and centred on 0, so its edge lies at x = 20; beyond it the player is
  // falling.
  EXPECT_GT(p->transform()->position().x, 20.f);
  EXPECT_LT(p->transform()->position().y, 3.f);
  EXPECT_FALSE(controller->grounded());
}

TEST_F(FirstPerson, LookTurnsTheBodyAndTiltsTheHeadWithinLimits) {
  Player({0, 0, 0});
  engine.Step();
  input->AddLook({90.f, 30.f});
  engine.Step();
  EXPECT_NEAR(controller->yaw(), 90.f, 1e-3f);
  EXPECT_NEAR(controller->transform()->forward().x, 1.f, 1e-4f);
  EXPECT_FLOAT_EQ(controller->pitch(), 30.f);
  // 30 + 500 goes far past the limit and the pitch stops at maxPitch; the -1000 below does the
  // same at minPitch.
  input->AddLook({0.f, 500.f});
  engine.Step();
  EXPECT_FLOAT_EQ(controller->pitch(), controller->maxPitch);
  input->AddLook({0.f, -1000.f});
  engine.Step();
  EXPECT_FLOAT_EQ(controller->pitch(), controller->minPitch);
  // A forward y under -0.9 means the view points more than about 64 degrees down.
  EXPECT_LT(camera->transform()->forward().y, -0.9f);  // looking down
}

TEST_F(FirstPerson, PistolFiresThroughTheViewsCentreAtItsRateAndReloadsFromTheReserve) {
  Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
  Player({0, 0, 0});
  // Centred at eye height, so a level shot from the head at 1.6 hits it without aiming.
  HitCounter* target = Target({0, 1.6f, 10});
  engine.Step();
  EXPECT_FALSE(weapon->Fire());  // not owned yet
  weapon->Give();
  // Small numbers make both the empty magazine and the short reserve reachable within a few shots.
  weapon->magazineSize = 2;
  weapon->ammo = 2;
  weapon->reserve = 3;
  EXPECT_TRUE(weapon->Fire());
  EXPECT_FALSE(weapon->Fire());  // the rate holds the second shot
  EXPECT_EQ(target->calls, 1);
  EXPECT_FLOAT_EQ(target->taken, weapon->damage);
  // Long enough for the next shot to be allowed, as the one that follows shows.
  engine.RunSeconds(0.3);
  // This shot goes through the player's input, so it happens during the Step, unlike the direct
  // calls to Fire.
  input->PressFire();
  engine.Step();
  EXPECT_EQ(weapon->ammo, 0);
  EXPECT_EQ(target->calls, 2);
  engine.RunSeconds(0.3);
  EXPECT_FALSE(weapon->Fire());  // dry
  EXPECT_EQ(weapon->ammo, 0);

  // Each run is added to the ones before it, so the checks fall at 0, 1.0 and 1.3 s. The
  // cartridges move only when the reload ends: 2 of the 3 fill the magazine and 1 stays in
  // reserve.
  struct Stage {
    double run;
    int ammo;
    int reserve;
  } timeline[] = {{0.0, 0, 3}, {1.0, 0, 3}, {0.3, 2, 1}};
  input->PressReload();
  for (const Stage& s : timeline) {
    engine.RunSeconds(s.run);
    EXPECT_EQ(weapon->ammo, s.ammo) << "after " << s.run;
    EXPECT_EQ(weapon->reserve, s.reserve) << "after " << s.run;
  }
  weapon->Fire();
  engine.RunSeconds(0.3);
  weapon->Fire();
  // The magazine is empty again and the reserve holds 1, so the reload brings a single cartridge
  // instead of a full magazine.
  weapon->Reload();
  engine.RunSeconds(1.3);
  EXPECT_EQ(weapon->ammo, 1);  // the last cartridge of the reserve
  EXPECT_EQ(weapon->reserve, 0);
  // Two shots before the first reload and two after it, each a hit; the refused and dry calls are
  // not counted.
  EXPECT_EQ(weapon->hits(), 4);
}

TEST_F(FirstPerson, PickupsGiveTheWeaponAndItsCartridgesWhenWalkedInto) {
  Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
  GameObject* p = Player({0, 0, 0});
  // Handles turn false once their object is destroyed, so they can be tested safely after a pickup
  // is consumed.
  Handle<GameObject> ammo = Make("Ammo", {0, 0, 3});
  ammo->AddComponent<AmmoPickup>()->amount = 10;
  Handle<GameObject> gun = Make("Gun", {0, 0, 6});
  gun->AddComponent<WeaponPickup>();
  engine.Step();
  input->SetMove({0, 1});
  engine.RunSeconds(0.6);  // past the ammunition, not owning the gun yet
  // Walking through the ammunition without owning the gun leaves it in place; it is taken on the
  // way back.
  EXPECT_TRUE(ammo);
  EXPECT_FALSE(weapon->owned);
  engine.RunSeconds(0.6);
  EXPECT_FALSE(gun);
  EXPECT_TRUE(weapon->owned);
  EXPECT_EQ(weapon->ammo, weapon->magazineSize);
  input->SetMove({0, -1});
  engine.RunSeconds(1.0);
  EXPECT_FALSE(ammo);
  // 24 that come with the gun plus the 10 picked up.
  EXPECT_EQ(weapon->reserve, 34);
  EXPECT_LT(p->transform()->position().z, 3.5f);
}

TEST_F(FirstPerson, TouchInterfaceWalksTheJoystickAndWritesTheDisplay) {
  // Touch positions are given in screen pixels, so the size is fixed here.
  Screen::SetSize(1280, 720);
  GameObject* ui = GameObject::Create("UI");
  ui->AddComponent<Canvas>();
  ui->AddComponent<RectTransform>()->Stretch();
  GameObject* stick = GameObject::Create("Stick", ui->transform());
  auto* rect = stick->AddComponent<RectTransform>();
  // Anchors and pivot at 0 place the 200 by 200 stick in the screen's corner, which puts its
  // centre at (100, 100).
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->pivot = {0, 0};
  rect->sizeDelta = {200, 200};
  auto* joystick = stick->AddComponent<TouchJoystick>();
  auto* health = GameObject::Create("Health", ui->transform())->AddComponent<Text>();
  auto* ammo = GameObject::Create("Ammo", ui->transform())->AddComponent<Text>();
  auto* touch = ui->AddComponent<FpsTouchInterface>();
  touch->joystick = joystick;
  touch->healthText = health;
  touch->ammoText = ammo;
  auto* manager = ui->AddComponent<FpsInterfaceManager>();

  Player({0, 0, 0});
  auto* hud = controller->gameObject()->AddComponent<FpsHud>();
  // The wiring runs both ways: the display's values reach the touch interface through the hud, and
  // button presses reach the player through the manager's event handler.
  touch->SetHud(hud);
  manager->SetEventHandler(input);
  receiver->ApplyDamage(0.255f);
  engine.Step();
  // Health is 1 - 0.255 = 0.745, shown as 75, so the half per cent is not cut off.
  EXPECT_EQ(health->text, "75");
  // A dash stands in for the counts while the weapon is not owned.
  EXPECT_EQ(ammo->text, "-");
  weapon->Give();

  InputFeed::TouchDown(1, {100, 100});  // the stick's centre
  engine.Step();
  InputFeed::TouchMove(1, {100, 200});  // half its width up: full forward
  engine.Step();
  // The second Step gives the stick's value time to pass through the interface to the player's
  // input.
  engine.Step();
  EXPECT_NEAR(joystick->value().y, 1.f, 1e-4f);
  EXPECT_NEAR(input->move().y, 1.f, 1e-4f);
  EXPECT_EQ(ammo->text, "12 / 24");
  InputFeed::TouchUp(1, {100, 200});
  engine.Step();
  engine.Step();
  EXPECT_FALSE(joystick->held());
  // Letting go must bring the movement back to zero, or the player would keep walking.
  EXPECT_FLOAT_EQ(input->move().y, 0.f);
  manager->OnFireButton();
  // The press is stored in the input until it is taken, so no Step is needed in between.
  EXPECT_TRUE(input->TakeFire());
}

}  // namespace
}  // namespace tv
