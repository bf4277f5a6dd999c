// Synchronized fields: the setter's dirty bits, the change update's mask and order, and the spawn's full state.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/net/NetCodec.h"
#include "platform/net/NetTestParts.h"

namespace tv::test {
namespace {

// Writes the synchronized fields of one NetTestUnit into a NetWriter and reads the bytes back into
// a second one, with no session or connection between them. The fixture's engine exists before a
// unit is made, and MakeUnit binds the fields before a test sets them. The mask bits 1, 2 and 4
// stand for the fields in the order NetTestParts.cpp registers them.
class NetSync : public ::testing::Test {
 protected:
  NetTestUnit* MakeUnit() {
    auto* u = GameObject::Create("Unit")->AddComponent<NetTestUnit>();
    u->BindSyncFields();
    return u;
  }
  Engine engine;
};

TEST_F(NetSync, ASetterMarksItsBitOnlyOnAChange) {
  NetTestUnit* u = MakeUnit();
  u->goingToClickedPos.Set(false);  // already false
  u->clickedPosition.Set({0, 0, 0});
  EXPECT_EQ(u->dirtyMask(), 0u);
  u->goingToClickedPos.Set(true);
  EXPECT_EQ(u->dirtyMask(), 4u);
  u->currentTargetPosition.Set({1, 0, 0});
  // The bits add up: 4 from the flag and 2 from the target give 6.
  EXPECT_EQ(u->dirtyMask(), 6u);
}

TEST_F(NetSync, AChangeUpdateWritesTheMaskThenTheSetFieldsInBitOrder) {
  const glm::vec3 clicked{1, 2, 3}, target{4, 5, 6};
  struct Case {
    uint32_t mask;
    size_t bytes;  // the mask's one byte, then 12 per vector and 1 for the bool
  } cases[] = {{0, 1}, {1, 13}, {2, 13}, {4, 2}, {3, 25}, {7, 26}};
  for (const auto& c : cases) {
    // A new unit for each case, so no dirty bit from the case before gets into this mask.
    NetTestUnit* from = MakeUnit();
    if (c.mask & 1) from->clickedPosition.Set(clicked);
    if (c.mask & 2) from->currentTargetPosition.Set(target);
    if (c.mask & 4) from->goingToClickedPos.Set(true);
    ASSERT_EQ(from->dirtyMask(), c.mask);
    NetWriter w;
    EXPECT_EQ(from->WriteDelta(w), c.mask != 0) << "mask " << c.mask << ": mask 0 reports no change";
    EXPECT_EQ(w.size(), c.bytes) << "mask " << c.mask;
    EXPECT_EQ(w.bytes()[0], c.mask) << "the mask comes first, even 0";
    if (c.mask == 3) {  // bit 1's field before bit 2's
      // Skips the mask, which takes one byte, to read the two vectors raw.
      NetReader r(std::span(w.bytes()).subspan(1));
      glm::vec3 first, second;
      ASSERT_TRUE(r.Vector(first) && r.Vector(second));
      EXPECT_EQ(first, clicked);
      EXPECT_EQ(second, target);
    }
    NetTestUnit* to = MakeUnit();
    // A value no case sends: it must survive when bit 1 is clear, so a skipped field is left alone
    // and not zeroed.
    to->clickedPosition.Assign({9, 9, 9});
    NetReader r(w.bytes());
    ASSERT_TRUE(to->ReadDelta(r) && r.ExpectEnd()) << "mask " << c.mask;
    EXPECT_EQ(to->clickedPosition.get(), (c.mask & 1) ? clicked : glm::vec3(9, 9, 9)) << "mask " << c.mask;
    EXPECT_EQ(to->currentTargetPosition.get(), (c.mask & 2) ? target : glm::vec3(0)) << "mask " << c.mask;
    EXPECT_EQ(to->goingToClickedPos.get(), (c.mask & 4) != 0) << "mask " << c.mask;
    EXPECT_EQ(to->dirtyMask(), 0u) << "received values mark nothing";
  }
}

TEST_F(NetSync, TheInitialStateCarriesEveryFieldInOrderWithoutAMask) {
  NetTestUnit* from = MakeUnit();
  from->clickedPosition.Set({1, 2, 3});
  from->goingToClickedPos.Set(true);
  NetWriter w;
  from->WriteState(w);
  // The target was not set, yet its 12 bytes are there.
  EXPECT_EQ(w.size(), 12u + 12 + 1);
  NetTestUnit* to = MakeUnit();
  NetReader r(w.bytes());
  ASSERT_TRUE(to->ReadState(r) && r.ExpectEnd());
  EXPECT_EQ(to->clickedPosition.get(), glm::vec3(1, 2, 3));
  EXPECT_EQ(to->currentTargetPosition.get(), glm::vec3(0));
  EXPECT_TRUE(to->goingToClickedPos.get());
}

TEST_F(NetSync, AMaskNamingAFieldThatDoesNotExistIsRefusedAndChangesNothing) {
  NetTestUnit* to = MakeUnit();
  NetWriter w;
  // 9 is 8 + 1, so the valid bit 1 comes with its vector; reading that field before checking the
  // whole mask would leave {1, 1, 1} behind.
  w.Int(9);  // bit 8 names no field
  w.Vector({1, 1, 1});
  NetReader r(w.bytes());
  EXPECT_FALSE(to->ReadDelta(r));
  EXPECT_EQ(to->clickedPosition.get(), glm::vec3(0));
}

}  // namespace
}  // namespace tv::test
