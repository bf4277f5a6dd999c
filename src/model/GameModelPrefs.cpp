// The stored progress values of GameModel: every access goes to the prefs store, nothing is cached.
#include <string>

#include "model/GameModel.h"
#include "model/StoredFlag.h"
#include "platform/core/Prefs.h"

namespace tv {

// With nothing stored this is 3, so a first battle starts with 532 gold and InitGame leaves the
// catch-up thresholds alone.
int GameModel::Level() { return PlayerPrefs::GetInt(LEVEL, FakeStartLevel); }
// Stores the value unchecked; ResetGold copes with a negative one.
void GameModel::SetLevel(int value) { PlayerPrefs::SetInt(LEVEL, value); }

int GameModel::PlayerColor() { return PlayerPrefs::GetInt(PLAYER_COLOR, 0); }
void GameModel::SetPlayerColor(int value) { PlayerPrefs::SetInt(PLAYER_COLOR, value); }

// PlayerColor reads 0 both for a stored 0 and for no entry. This separate flag can tell them
// apart, but SetPlayerColor does not write it.
bool GameModel::PlayerColorSet() { return StoredFlag::Get(PLAYER_COLOR_SET, false); }
void GameModel::SetPlayerColorSet(bool value) { StoredFlag::Set(PLAYER_COLOR_SET, value); }

// The one flag here that is true when absent, so false has to be stored explicitly.
bool GameModel::FirstLaunch() { return StoredFlag::Get(FIRST_LAUNCH, true); }
void GameModel::SetFirstLaunch(bool value) { StoredFlag::Set(FIRST_LAUNCH, value); }

bool GameModel::FirstMissionPressed() { return StoredFlag::Get(FIRST_MISSION_PRESSED, false); }
void GameModel::SetFirstMissionPressed(bool value) { StoredFlag::Set(FIRST_MISSION_PRESSED, value); }

bool GameModel::TutorialFinished() { return StoredFlag::Get(TUTORIAL_FINISHED, false); }
void GameModel::SetTutorialFinished(bool value) { StoredFlag::Set(TUTORIAL_FINISHED, value); }

bool GameModel::EasyModePrefs() { return StoredFlag::Get(EASY_MODE, false); }
// Writes only the store; the static EasyMode keeps its value until other code sets it.
void GameModel::SetEasyModePrefs(bool value) { StoredFlag::Set(EASY_MODE, value); }

bool GameModel::EasyModeSet() { return StoredFlag::Get(EASY_MODE_SET, false); }
void GameModel::SetEasyModeSet(bool value) { StoredFlag::Set(EASY_MODE_SET, value); }

bool GameModel::AddedFeatures() { return StoredFlag::Get(ADDED_FEATURES, false); }
void GameModel::SetAddedFeatures(bool value) { StoredFlag::Set(ADDED_FEATURES, value); }

namespace {
// Reading and writing share this helper, so they meet at the same entry. Changing the prefix would
// leave flags already stored unread.
std::string TabKey(int index) { return std::string(GameModel::TAB_SHOWN) + std::to_string(index); }
}  // namespace

bool GameModel::IsTabSquareShown(int index) { return StoredFlag::Get(TabKey(index), false); }
void GameModel::SetTabSquareShown(int index) { StoredFlag::Set(TabKey(index), true); }

}  // namespace tv
