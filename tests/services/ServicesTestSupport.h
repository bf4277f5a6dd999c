/*
 * Pairs each services test's set-up with a clean-up, so that the static state it touches does not
 * reach the next test. Consent writes its two prefs into the memory-only store that SetUp selects,
 * so call it after SetUp.
 */
#pragma once
// Shared set-up for the app-services tests: memory-only prefs, fresh services statics and recording fakes.
#include <gtest/gtest.h>

#include <memory>

#include "../model/ModelTestSupport.h"
#include "model/GameModel.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/services/FakeServices.h"
#include "services/PrivacyPolicy.h"

namespace tv::test {

class ServicesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::UseMemoryOnly();
    ResetBattleModel();
    fakes = std::make_unique<fake::AllFakes>();
  }
  void TearDown() override {
    // TearDown runs before the fixture's members are destroyed, so the fakes still exist while
    // these statics are cleared.
    PrivacyPolicy::Instance = nullptr;
    Services::Reset();
    PlayerPrefs::UseMemoryOnly();
  }
  static void Consent(int agreed, int optOut) {
    PlayerPrefs::SetInt(PrivacyPolicy::kAgreedStartPolicyKey, agreed);
    PlayerPrefs::SetInt(PrivacyPolicy::kOptOutKey, optOut);
  }
  Engine engine;
  std::unique_ptr<fake::AllFakes> fakes;
};

}  // namespace tv::test
