/*
 * Feeds raw key, mouse, wheel and touch events into InputFeed and checks what Input reports after
 * each frame boundary. Events wait in a queue until BeginFrame turns them into held states, edges,
 * touch phases and deltas, so a test queues first, calls Frame, then reads. Both classes are used
 * through static calls and share one state, which the fixture resets around each test. The last
 * test needs no frames and checks the mapping between key names and codes.
 */
#include "platform/core/Input.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/core/Log.h"

namespace tv {
namespace {

// Input state is static and outlives a test. Resetting on both sides keeps held keys and queued
// events from leaking in from an earlier test or out to a later one.
class InputFrames : public testing::Test {
 protected:
  void SetUp() override { InputFeed::Reset(); }
  void TearDown() override { InputFeed::Reset(); }
  static void Frame() { InputFeed::BeginFrame(); }
  // The index is a position in this frame's touch list, not a finger id, so the same finger can
  // move to another index when an earlier one is dropped.
  static TouchPhase Phase(int index = 0) { return Input::GetTouch(index).phase; }
};

struct Edges {
  bool held, down, up;
};

// Checks all three readings together, because an edge is meaningful only beside the held state.
// The label tells apart the several calls a test makes for one key.
void ExpectKey(KeyCode k, Edges e, const char* when) {
  EXPECT_EQ(Input::GetKey(k), e.held) << when;
  EXPECT_EQ(Input::GetKeyDown(k), e.down) << when;
  EXPECT_EQ(Input::GetKeyUp(k), e.up) << when;
}

TEST_F(InputFrames, HeldKeyGivesOneDownEdgeAndOneUpEdge) {
  InputFeed::Key(KeyCode::Space, true);
  ExpectKey(KeyCode::Space, {false, false, false}, "queued, before the frame");
  Frame();
  ExpectKey(KeyCode::Space, {true, true, false}, "pressed");
  EXPECT_TRUE(Input::anyKeyDown());
  InputFeed::Key(KeyCode::Space, true);  // key repeat adds no edge
  Frame();
  ExpectKey(KeyCode::Space, {true, false, false}, "held");
  EXPECT_TRUE(Input::anyKey());
  EXPECT_FALSE(Input::anyKeyDown());
  InputFeed::Key(KeyCode::Space, false);
  Frame();
  ExpectKey(KeyCode::Space, {false, false, true}, "released");
  Frame();
  ExpectKey(KeyCode::Space, {false, false, false}, "after");
}

TEST_F(InputFrames, QuickTapWithinOneFrameKeepsBothEdges) {
  InputFeed::Key(KeyCode::Escape, true);
  InputFeed::Key(KeyCode::Escape, false);
  InputFeed::MouseButton(1, true);
  InputFeed::MouseButton(1, false);
  Frame();
  // The held state is the one at the end of the frame, so it reads false, while the down and up
  // edges are remembered separately and both read true. Code that polls only GetKey would miss
  // this tap.
  ExpectKey(KeyCode::Escape, {false, true, true}, "tap frame");
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  EXPECT_FALSE(Input::GetMouseButton(1));
  Frame();
  ExpectKey(KeyCode::Escape, {false, false, false}, "next frame");
  EXPECT_FALSE(Input::GetMouseButtonDown(1) || Input::GetMouseButtonUp(1));
}

TEST_F(InputFrames, MouseButtonsAreAlsoMouseKeyCodes) {
  // Each button is fed through one route and read through the other: a key event for Mouse2 shows
  // as button 2, and button 0 shows as Mouse0.
  InputFeed::Key(KeyCode::Mouse2, true);
  InputFeed::MouseButton(0, true);
  Frame();
  EXPECT_TRUE(Input::GetMouseButton(2));
  EXPECT_TRUE(Input::GetKey(KeyCode::Mouse0));
  // Indices with no pressed button behind them, including a negative one, read as not held.
  EXPECT_FALSE(Input::GetMouseButton(7));
  EXPECT_FALSE(Input::GetMouseButton(-1));
}

TEST_F(InputFrames, TouchPhasesAdvanceAndLiftedTouchDropsTheFrameAfter) {
  InputFeed::TouchDown(3, {100, 100});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Phase(), TouchPhase::Began);
  Frame();
  EXPECT_EQ(Phase(), TouchPhase::Stationary);
  // The touch was last reported at (100, 100). The stop at (110, 95) never becomes visible: the
  // frame shows the final (120, 90) and the whole step from the last frame, (20, -10).
  InputFeed::TouchMove(3, {110, 95});
  InputFeed::TouchMove(3, {120, 90});
  Frame();
  EXPECT_EQ(Phase(), TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(120, 90));
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(20, -10));  // both moves of the frame
  Frame();
  EXPECT_EQ(Phase(), TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0));
  // The lift carries its own position, so the Ended frame still reports the last movement, from
  // (120, 90) to (125, 90). The touch stays listed for that frame and goes in the next.
  InputFeed::TouchUp(3, {125, 90});
  Frame();
  EXPECT_EQ(Phase(), TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(5, 0));
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFrames, QuickTouchTapIsSeenBeganThenEnded) {
  InputFeed::TouchDown(1, {50, 60});
  // The lift is held back by one frame, since a touch has a single phase per frame and Began would
  // otherwise be lost. Finger 1 therefore shows Began, then Ended, while finger 2 goes on to
  // Stationary.
  InputFeed::TouchUp(1, {50, 60});
  InputFeed::TouchDown(2, {10, 10});  // another finger in the same frame is not held back
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Phase(0), TouchPhase::Began);
  EXPECT_EQ(Phase(1), TouchPhase::Began);
  Frame();
  EXPECT_EQ(Phase(0), TouchPhase::Ended);
  EXPECT_EQ(Phase(1), TouchPhase::Stationary);
  Frame();
  // Once finger 1 is dropped the list closes up, and finger 2 moves from index 1 to index 0.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
}

TEST_F(InputFrames, TwoTapsOfOneFingerInOneFrameAreBothSeen) {
  for (int i = 0; i < 2; ++i) {
    InputFeed::TouchDown(1, {5, 5});
    InputFeed::TouchUp(1, {5, 5});
  }
  // Four queued events of one finger take four frames to play out, one phase each, with exactly
  // one touch listed throughout. The second tap may not begin until the first has shown its Ended.
  const TouchPhase expected[] = {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended};
  for (TouchPhase phase : expected) {
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Phase(), phase);
  }
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFrames, MouseDrivesTouchZeroWhenMouseAsTouchIsOn) {
  InputFeed::SetMouseAsTouch(true);
  InputFeed::MouseMove({200, 300});
  InputFeed::MouseButton(0, true);
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(200, 300));
  EXPECT_EQ(Phase(), TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));

  InputFeed::MouseMove({230, 300});
  Frame();
  EXPECT_EQ(Phase(), TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(30, 0));
  // The mouse axis is the pixel movement times 0.1, so 30 pixels read as 3.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.f);

  InputFeed::MouseButton(0, false);
  Frame();
  EXPECT_EQ(Phase(), TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));

  // With the mode off, a held button must produce no touch even after two frames, yet it still
  // reads as a mouse button.
  InputFeed::SetMouseAsTouch(false);
  InputFeed::MouseButton(0, true);
  Frame();
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(InputFrames, QuickClickWithMouseAsTouchStillTaps) {
  InputFeed::SetMouseAsTouch(true);
  InputFeed::MouseMove({40, 40});
  InputFeed::MouseButton(0, true);
  InputFeed::MouseButton(0, false);
  Frame();
  // The mouse shows both edges in this one frame, while the touch made from the same click is
  // spread over two frames like a finger tap.
  EXPECT_TRUE(Input::GetMouseButtonDown(0) && Input::GetMouseButtonUp(0));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Phase(), TouchPhase::Began);
  Frame();
  EXPECT_EQ(Phase(), TouchPhase::Ended);
}

TEST_F(InputFrames, WheelIsATwoFingerPinchAroundThePointerWhileTheMouseIsTouch) {
  InputFeed::SetMouseAsTouch(true);
  InputFeed::MouseMove({500, 300});
  // One notch puts two touches on the screen, with their midpoint at the pointer. The starting
  // distance is measured in the Began frame, before the notch has moved them.
  InputFeed::Scroll(1.f);
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Phase(0), TouchPhase::Began);
  EXPECT_TRUE(Touch::IsWheelPinch(Input::GetTouch(0).fingerId));
  EXPECT_EQ((Input::GetTouch(0).position + Input::GetTouch(1).position) / 2.f, glm::vec2(500, 300));
  const float start = glm::distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
  Frame();  // the first notch moves the fingers apart
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Phase(0), TouchPhase::Moved);
  const float apart = glm::distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
  EXPECT_GT(apart, start);
  InputFeed::Scroll(-2.f);  // towards the player: together
  Frame();
  EXPECT_LT(glm::distance(Input::GetTouch(0).position, Input::GetTouch(1).position), apart);
  // How many idle frames end the gesture is left open, up to a bound of 20. The count is tested
  // before the phase, so the loop does not ask for a touch from an empty list.
  for (int i = 0; i < 20 && Input::touchCount() > 0 && Phase(0) != TouchPhase::Canceled; ++i) Frame();
  EXPECT_EQ(Phase(0), TouchPhase::Canceled) << "the gesture ends when the wheel rests";
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);

  InputFeed::SetMouseAsTouch(false);
  InputFeed::Scroll(1.f);
  Frame();
  EXPECT_EQ(Input::touchCount(), 0) << "without mouse-as-touch the wheel is only the wheel";
  EXPECT_EQ(Input::mouseScrollDelta().y, 1.f);
}

TEST_F(InputFrames, SingleTouchModeReportsOnlyTheFirstFinger) {
  InputFeed::TouchDown(1, {1, 1});
  InputFeed::TouchDown(2, {2, 2});
  Frame();
  EXPECT_EQ(Input::touchCount(), 2);
  // No Frame call follows: the switch applies when touches are read, not when they are queued, so
  // the second finger disappears from the count at once.
  Input::multiTouchEnabled = false;
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
}

// One row: the keys pressed before a single frame and the exact axis value expected after it.
struct AxisCase {
  const char* axis;
  std::vector<KeyCode> held;
  float expected;
};

// Keys for one direction do not add up, so D with RightArrow gives 1 and not 2. Opposite
// directions cancel, so LeftArrow with D gives 0.
TEST_F(InputFrames, KeyAxesCombineArrowsAndLetters) {
  const AxisCase cases[] = {
      {"Horizontal", {}, 0.f},
      {"Horizontal", {KeyCode::RightArrow}, 1.f},
      {"Horizontal", {KeyCode::A}, -1.f},
      {"Horizontal", {KeyCode::D, KeyCode::RightArrow}, 1.f},
      {"Horizontal", {KeyCode::LeftArrow, KeyCode::D}, 0.f},
      {"Vertical", {KeyCode::W}, 1.f},
      {"Vertical", {KeyCode::DownArrow}, -1.f},
  };
  for (const auto& c : cases) {
    // Without this, keys held by the previous row would still count in the next one.
    InputFeed::Reset();
    for (KeyCode k : c.held) InputFeed::Key(k, true);
    Frame();
    EXPECT_EQ(Input::GetAxis(c.axis), c.expected) << c.axis << " with " << c.held.size() << " keys";
  }
}

TEST_F(InputFrames, MouseAndWheelAxesLastOneFrame) {
  // Sets a known position first, so that the next move is a step of (20, -5), which the axes scale
  // by 0.1 to 2 and -0.5.
  InputFeed::MouseMove({10, 10});
  Frame();
  InputFeed::MouseMove({30, 5});
  InputFeed::Scroll(1.f);
  // Scroll steps within a frame add up: 1 + 2 gives a delta of 3, and the axis reads a tenth of
  // it, 0.3.
  InputFeed::Scroll(2.f);
  Frame();
  EXPECT_EQ(Input::mousePosition(), glm::vec2(30, 5));
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2.f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -0.5f);
  EXPECT_EQ(Input::mouseScrollDelta(), glm::vec2(0, 3));
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.3f);
  Frame();
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.f);
  EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.f);
}

TEST_F(InputFrames, UnknownAxisLogsOnceAndReadsZero) {
  LogCapture log;
  EXPECT_EQ(Input::GetAxis("Jump"), 0.f);
  EXPECT_EQ(Input::GetAxis("Jump"), 0.f);
  // Two reads of the same unknown name give one error, so code polling a misspelt axis does not
  // flood the log.
  EXPECT_EQ(log.Count(LogLevel::Error, "\"Jump\""), 1);
}

// Letter case does not matter for single letters, several spellings may lead to one code, and text
// that matches nothing gives None instead of failing.
TEST(KeyCodeFromName, AcceptsCodeNamesAndCommonSpellings) {
  const std::pair<const char*, KeyCode> cases[] = {
      {"a", KeyCode::A},           {"Z", KeyCode::Z},
      {"1", KeyCode::Alpha1},      {"Alpha9", KeyCode::Alpha9},
      {"left shift", KeyCode::LeftShift}, {"LeftControl", KeyCode::LeftControl},
      {"left ctrl", KeyCode::LeftControl}, {"up", KeyCode::UpArrow},
      {"enter", KeyCode::Return},  {"F12", KeyCode::F12},
      {"mouse 0", KeyCode::Mouse0}, {"escape", KeyCode::Escape},
      {"nonsense", KeyCode::None}, {"", KeyCode::None},
  };
  for (const auto& [name, key] : cases) EXPECT_EQ(KeyCodeFromName(name), key) << name;
  // Each code from 1 up to Count must survive the trip to its name and back. A newly added code
  // fails here if its name is not understood, or is read as another code.
  for (int i = 1; i < static_cast<int>(KeyCode::Count); ++i) {
    const auto key = static_cast<KeyCode>(i);
    EXPECT_EQ(KeyCodeFromName(KeyName(key)), key) << KeyName(key);
  }
}

}  // namespace
}  // namespace tv
