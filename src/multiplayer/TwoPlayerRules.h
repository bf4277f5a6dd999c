#pragma once
// What the classes of the two-player battle share: the sides' tags and colours, the checks the server makes of a
// joining device's requests, and the number forms the screen shows (never the locale's).
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/core/FieldCodec.h"

namespace tv {

class GameObject;

struct TwoPlayerRules {
  static constexpr std::string_view kPlayer1Unit = "Player 1 unit";
  static constexpr std::string_view kPlayer2Unit = "Player 2 unit";
  static constexpr std::string_view kPlayer1Castle = "Player 1 castle";
  static constexpr std::string_view kPlayer2Castle = "Player 2 castle";
  static constexpr std::string_view kBattleGround = "Battle ground";
  static constexpr std::string_view kUntagged = "Untagged";
  static constexpr Color kRed{1.f, 0.f, 0.f, 1.f};
  static constexpr Color kBlue{0.f, 0.f, 1.f, 1.f};
  /// A deployment with own-half-only must lie farther than this from x = 0, on the player's side.
  static constexpr float kHalfMargin = 2.f;

  static std::string_view UnitTag(int side) { return side == 2 ? kPlayer2Unit : kPlayer1Unit; }
  static std::string_view CastleTag(int side) { return side == 2 ? kPlayer2Castle : kPlayer1Castle; }
  static Color SideColor(int side) { return side == 2 ? kBlue : kRed; }

  /// Which half a deployment at `hitX` is for a player standing at `playerX`: 0 its own, else the half number of
  /// the warning (2 for a player at x < 0, 1 for one at x > 0); -1 for the margin itself and a player at x = 0.
  static int WrongHalf(float playerX, float hitX);
  static bool Finite(const glm::vec3& v);
  /// The scene object `name`: an active one first, else a hidden one (warnings and lights start hidden).
  static GameObject* FindObject(std::string_view name);
  /// A finite point with the battle ground right under it (a ray from above lands on a "Battle ground" collider
  /// within 1 unit of the point).
  static bool OnBattleGround(const glm::vec3& point);
  /// The whole of `s` as a decimal integer (an optional minus, digits), into `out`.
  static bool ParseDecimal(std::string_view s, int& out);
  /// The shortest general decimal form: "25", "2.5", "0.6".
  static std::string Shortest(float v);
  /// A total as the screen shows it: its integer part, truncated toward zero.
  static std::string Whole(float v);
  /// One decimal place: "63.4".
  static std::string OneDecimal(float v);
};

}  // namespace tv
