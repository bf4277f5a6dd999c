// "Game" carries both battles: the castle battle once the campaign map has handed a location over, the formation
// battle otherwise. A scene lists its castle layout under "layouts"; scenes without one are built as they stand.
#include <string>

#include "model/GameModel.h"
#include "platform/core/SceneManager.h"

namespace tv {
namespace {

[[maybe_unused]] const bool registered = [] {
  SceneManager::SetLayoutChooser([](std::string_view) { return std::string(GameModel::LocationInfo ? "castle" : ""); });
  return true;
}();

}  // namespace
}  // namespace tv
