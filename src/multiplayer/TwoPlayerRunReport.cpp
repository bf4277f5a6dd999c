/*
 * Keeps one process-wide record of the battle and offers its fields as run report entries.
 * RecordEnd fills the result, kills, duration and hash from the first end call; it does not touch
 * active, side or title. Most entries stay empty until active is set, but a recorded hash is
 * printed regardless.
 */
#include "multiplayer/TwoPlayerRunReport.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "multiplayer/CharacterMultiplayer.h"
#include "multiplayer/TwoPlayerRules.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunReport.h"
#include "platform/net/NetIdentity.h"
#include "platform/net/NetManager.h"

namespace tv {

TwoPlayerRunReport& TwoPlayerRunReport::Get() {
  static TwoPlayerRunReport r;
  return r;
}

namespace {
struct Fnv {
  uint64_t h = 1469598103934665603ull;
  void Bytes(const void* p, size_t n) {
    auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  // The raw bytes are hashed, so the floats must match bit for bit: 0 and -0 give different
  // hashes.
  void Float(float v) { Bytes(&v, sizeof v); }
  void Int(int64_t v) { Bytes(&v, sizeof v); }
  void Str(const std::string& s) {
    // The length goes in first, so "ab" then "c" hashes differently from "a" then "bc".
    Int(static_cast<int64_t>(s.size()));
    Bytes(s.data(), s.size());
  }
};
}  // namespace

uint64_t TwoPlayerRunReport::BattleHash(float p1, float p2, float duration, int k1, int k2) {
  Fnv f;
  f.Float(p1), f.Float(p2), f.Float(duration), f.Int(k1), f.Int(k2);
  NetManager* m = NetManager::Instance();
  NetSession* s = m ? m->lastSession() : nullptr;
  // Without a session the hash covers just the five end values.
  if (!s) return f.h;
  for (NetIdentity* id : s->Identities()) {  // ascending net ids on both devices
    auto* unit = id->GetComponent<CharacterMultiplayer>();
    if (!unit || !id->gameObject()->IsAlive()) continue;
    f.Int(id->netId());
    f.Str(unit->unitType);
    f.Str(id->gameObject()->tag());
  }
  return f.h;
}

void TwoPlayerRunReport::RecordEnd(float p1, float p2, float duration, int k1, int k2) {
  TwoPlayerRunReport& r = Get();
  // The first call wins; a repeat would hash whatever units are alive by then.
  if (r.hashed) return;
  r.hashed = true;
  r.hash = BattleHash(p1, p2, duration, k1, k2);
  // When both castles still stand, end keeps the value it already had.
  r.end = p1 <= 0.f || p2 <= 0.f ? "castle" : r.end;
  // Totals of 0 and 35 give "2", and 0 and 0 give "none".
  r.winner = p1 <= 0.f && p2 <= 0.f ? "none" : p1 <= 0.f ? "2" : p2 <= 0.f ? "1" : "none";
  r.kills1 = k1, r.kills2 = k2;
  r.duration = duration;
}

namespace {
const TwoPlayerRunReport& R() { return TwoPlayerRunReport::Get(); }
std::string IfActive(std::string v) { return R().active ? v : std::string(); }
}  // namespace

TV_RUN_REPORT(300, "side", [] { return IfActive(std::to_string(R().side)); });
TV_RUN_REPORT(301, "end", [] { return IfActive(R().end); });
TV_RUN_REPORT(302, "winner", [] { return IfActive(R().winner); });
TV_RUN_REPORT(303, "title", [] { return IfActive(R().title); });
TV_RUN_REPORT(304, "kills", [] { return IfActive(std::to_string(R().kills1) + "/" + std::to_string(R().kills2)); });
TV_RUN_REPORT(305, "duration", [] { return IfActive(TwoPlayerRules::OneDecimal(R().duration)); });
TV_RUN_REPORT(306, "hash", [] {
  if (!R().hashed) return IfActive("none");
  char buf[24];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(R().hash));
  return std::string(buf);
});

}  // namespace tv
