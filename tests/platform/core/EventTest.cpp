// Multicast events: snapshot semantics and subscriptions scoped to their owner.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"

namespace tv {
namespace {

TEST(Event, RaiseCallsTheSubscribersPresentWhenItBegan) {
  Event<int> ev;
  std::vector<std::string> seen;
  // The first handler captures this by reference, so it can remove a subscriber whose id is known
  // only after the second Add returns.
  uint64_t second = 0;
  ev.Add(nullptr, [&](int v) {
    seen.push_back("first");
    ev.Remove(second);                                               // removed during the raise: still called
    ev.Add(nullptr, [&](int) { seen.push_back("late"); });           // added during the raise: not called
  });
  second = ev.Add(nullptr, [&](int) { seen.push_back("second"); });
  ev.Invoke(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
  seen.clear();
  // Only handlers left from the first raise run here: "second" is gone and one "late" is present.
  // This raise adds another "late", which would first run in a third raise.
  ev.Invoke(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "late"}));
}

TEST(Event, OwnedSubscriberDetachesWhenItsOwnerGoes) {
  Engine engine;
  Event<> ev;
  int calls = 0;
  GameObject* go = GameObject::Create("owner");
  ev.Add(go->transform(), [&] { ++calls; });
  ev.Invoke();
  // No engine step follows, so the subscription has to stop counting as soon as its owner is
  // destroyed.
  Object::Destroy(go);
  ev.Invoke();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ev.count(), 0u);
}

TEST(Event, SubscriptionDetachesOnDestruction) {
  Event<> ev;
  int calls = 0;
  {
    Subscription s = ev.Subscribe([&] { ++calls; });
    ev.Invoke();
  }
  ev.Invoke();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tv
