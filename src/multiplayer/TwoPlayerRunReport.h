#pragma once
// What the run line tells of a two-player battle: side=1|2 end=castle|left|none winner=1|2|none
// title=victory|defeat|left|none kills=A/B duration=D hash=H. The hash covers the end call's values and every live
// networked unit (net id, type, tag) when the first end call is sent (host) or run (joiner), so both devices match.
#include <cstdint>
#include <string>

namespace tv {

struct TwoPlayerRunReport {
  bool active = false;  // a two-player battle ran in this process
  int side = 0;
  std::string end = "none", winner = "none", title = "none";
  int kills1 = 0, kills2 = 0;
  float duration = 0.f;
  uint64_t hash = 0;
  bool hashed = false;

  static TwoPlayerRunReport& Get();
  /// Takes the end call's values and the live units of this device's session (once).
  static void RecordEnd(float player1Castle, float player2Castle, float duration, int player1kills, int player2kills);
  /// FNV-1a over the end call's values and the live units in net id order.
  static uint64_t BattleHash(float player1Castle, float player2Castle, float duration, int player1kills, int player2kills);
};

}  // namespace tv
