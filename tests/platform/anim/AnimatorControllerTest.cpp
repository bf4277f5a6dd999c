/*
 * Feeds JSON to AnimatorController::FromJson and AnimationClipSet::FromJson and checks both the
 * returned pointer and the list of error strings they fill. Inline documents cover damaged and
 * empty input; the shipped files are read from the folder named by the TORVALINE_ASSETS
 * environment variable. A null result means nothing usable was left, while a non-null one may
 * still come with errors, so the shipped-asset tests check the two separately.
 */
#include "platform/anim/AnimatorController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "platform/anim/AnimationClipSet.h"

namespace tv {
namespace {

using ::testing::HasSubstr;

TEST(AnimatorController, BadEntriesAreNamedAndSkipped) {
  // The faults are kept apart so that each has its own path in the errors: an unknown parameter
  // type, a negative length, a state without a name, a bool compared with "greater", a destination
  // that does not exist, and an event time past 1.
  const auto doc = nlohmann::json::parse(R"({
    "parameters": [{"name": "Attacking", "type": "bool"}, {"name": "X", "type": "vector"}],
    "layers": [{
      "states": [{"name": "Idle"}, {"name": "Run", "length": -2}, {"length": 1}],
      "transitions": [
        {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Attacking", "mode": "greater"}]},
        {"from": "Idle", "to": "Nowhere", "conditions": [{"parameter": "Attacking", "mode": "if"}]},
        {"from": "Run", "to": "Idle", "conditions": [{"parameter": "Attacking", "mode": "ifNot"}]}
      ],
      "events": [{"state": "Idle", "normalizedTime": 2, "method": "Step"}]
    }]
  })");
  std::vector<std::string> errors;
  auto ctrl = AnimatorController::FromJson(doc, "anim/Broken", errors);
  ASSERT_TRUE(ctrl);
  EXPECT_EQ(ctrl->parameters().size(), 1u);
  ASSERT_EQ(ctrl->layers().size(), 1u);
  const auto& layer = ctrl->layers()[0];
  ASSERT_EQ(layer.states.size(), 2u);
  EXPECT_FLOAT_EQ(layer.states[1].length, 1.0f);  // bad length falls back
  ASSERT_EQ(layer.transitions.size(), 1u);        // only Run -> Idle survives
  // Transitions refer to states by index, and Run is second in the list. The nameless state that
  // is dropped comes after it, so the index is the same before and after skipping.
  EXPECT_EQ(layer.transitions[0].from, 1);
  EXPECT_FLOAT_EQ(layer.states[0].events.at(0).normalizedTime, 1.0f);  // clamped

  // Joining the errors into one string keeps the checks below independent of the order in which
  // they were reported.
  const std::string all = ::testing::PrintToString(errors);
  EXPECT_THAT(all, HasSubstr("anim/Broken: /parameters/1/type"));
  EXPECT_THAT(all, HasSubstr("/layers/0/states/1/length"));
  EXPECT_THAT(all, HasSubstr("/layers/0/states/2/name: missing"));
  EXPECT_THAT(all, HasSubstr("/layers/0/transitions/0/conditions/0/mode"));
  EXPECT_THAT(all, HasSubstr("/layers/0/transitions/1/to"));
  EXPECT_THAT(all, HasSubstr("/layers/0/events/0/normalizedTime"));
}

TEST(AnimatorController, NothingUsableGivesNull) {
  // In turn: a root that is not an object, no layers, a layer without states, and layers of the
  // wrong type.
  for (const char* text : {"[]", R"({"layers": []})", R"({"layers": [{"states": []}]})", R"({"layers": 3})"}) {
    std::vector<std::string> errors;
    EXPECT_FALSE(AnimatorController::FromJson(nlohmann::json::parse(text), "anim/Empty", errors)) << text;
    EXPECT_FALSE(errors.empty()) << text;
  }
}

// The shipped controllers load cleanly and hold the states and flags the units play by name.
TEST(AnimatorController, ShippedInfantryControllerHasTheUnitStates) {
  const char* assets = std::getenv("TORVALINE_ASSETS");
  // Must come before the path is built, because constructing a std::string from a null pointer is
  // undefined.
  ASSERT_TRUE(assets);
  std::ifstream in(std::string(assets) + "/anim/Infantry.json");
  ASSERT_TRUE(in);
  std::vector<std::string> errors;
  auto ctrl = AnimatorController::FromJson(nlohmann::json::parse(in), "anim/Infantry", errors);
  ASSERT_TRUE(ctrl);
  EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
  for (const char* state : {"Idle", "Running", "Attacking", "ThrowGrenade", "Reload", "CrouchReload", "CrouchIdle",
                            "CrouchShoot", "Death", "Spawning"})
    EXPECT_GE(ctrl->FindState(0, state), 0) << state;
  for (const char* param : {"Attacking", "Spawning"}) EXPECT_GE(ctrl->FindParameter(param), 0) << param;
}

}  // namespace
}  // namespace tv

namespace tv {
namespace {

// Every shipped animation asset reads without a single complaint, as a controller or as a clip set.
TEST(AnimationAssets, EveryShippedFileLoadsCleanly) {
  const char* assets = std::getenv("TORVALINE_ASSETS");
  ASSERT_TRUE(assets);
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(assets) / "anim")) {
    if (entry.path().extension() != ".json") continue;
    ++files;
    std::ifstream in(entry.path());
    const auto doc = nlohmann::json::parse(in);
    std::vector<std::string> errors;
    // The "clips" key alone decides which reader gets the file. Comparing with nullptr inside each
    // branch gives both the type bool, since the two readers return different pointer types.
    const bool loaded = doc.contains("clips") ? AnimationClipSet::FromJson(doc, entry.path().string(), errors) != nullptr
                                              : AnimatorController::FromJson(doc, entry.path().string(), errors) != nullptr;
    EXPECT_TRUE(loaded) << entry.path();
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
  }
  // Without a lower bound, an empty folder would pass, as the loop would check nothing.
  EXPECT_GE(files, 5);
}

}  // namespace
}  // namespace tv
