/*
 * Turns the course of a battle into values for the run's report. Event handlers and Decide only
 * note an outcome in `pending`; AtFrameEnd then takes one snapshot, so it includes what else
 * changed before that call. The report entries at the end read through Current, which returns the
 * stored snapshot or a fresh one. All state is shared by the whole run, so Watch or Reset must
 * clear it before another battle can be decided.
 */
#include "units/BattleRunReport.h"

#include <cstdio>
#include <cstring>
#include <optional>

#include "model/GameController.h"
#include "model/GameModel.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/RunReport.h"
#include "units/BaseCharacter.h"
#include "units/EnergyBall.h"
#include "units/ExplodeNearEnemy.h"
#include "units/TankUnit.h"

namespace tv {

namespace {
std::optional<BattleRunReport::Snapshot> decided;  // the last battle decided in this run
// The first outcome noted for the watched battle; later ones are ignored until Watch or Reset
// clears it.
BattleRunReport::Result pending = BattleRunReport::Result::None;
bool watchedDecided = false;  // the battle being watched now has been decided
int battles = 0;              // battles decided in this run
BattleRunReport::Battle lastBattle = BattleRunReport::Battle::None;

struct Fnv {
  uint64_t h = 1469598103934665603ull;
  // Hashes the raw bytes of the value, so T must be trivially copyable and have no padding, whose
  // content is not fixed. That is why callers add plain numbers one at a time.
  template <class T>
  void Add(const T& v) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
  }
};

// Entries whose object is gone can still be in the list, so its size would count too many.
int LiveCount(const GameModel::NodeList& list) {
  int n = 0;
  for (const auto& e : list) n += e ? 1 : 0;
  return n;
}

// Units are hashed in list order, so the same units in another order give another hash.
void HashUnits(Fnv& f, const GameModel::ObjectList& list) {
  for (const auto& e : list) {
    GameObject* go = e.get();
    if (!go) continue;
    const BaseCharacter* unit = go->GetComponent<BaseCharacter>();
    const int kind = unit ? static_cast<int>(unit->UnitType) : -1;
    // An object without a BaseCharacter gets -1, which keeps it apart from the player's own units
    // at 0.
    const int side = !unit ? -1 : unit->IsEnemy() ? 2 : unit->IsAlly() ? 1 : 0;
    const float lives = unit ? unit->lives : 0.f;
    const glm::vec3 p = go->transform()->position();
    // The commas fix the order from left to right; changing the order or the fields changes the
    // hash of the same battle.
    f.Add(kind), f.Add(side), f.Add(lives), f.Add(p.x), f.Add(p.y), f.Add(p.z);
  }
}

std::string Hex(uint64_t v) {
  // Sixteen digits and the closing null; leading zeros are kept, so the text has a fixed length.
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}
}  // namespace

void BattleRunReport::Watch(const Component* scene) {
  pending = Result::None;  // a new battle: the last one's outcome stays reported until this one is decided
  watchedDecided = false;
  // Victory raises OnPlayerWin; defeat orders the enemy to idle.
  GameModel::OnPlayerWin.Add(scene, [] {
    // The test lets the first event win: an idle order that follows a victory does not turn it
    // into a defeat.
    if (pending == Result::None) pending = Result::Victory;
  });
  GameModel::OnOpponentIdleStart.Add(scene, [] {
    if (pending == Result::None) pending = Result::Defeat;
  });
}

void BattleRunReport::StartBattle(Battle kind) {
  lastBattle = kind;
  // Reset also sets SoundsAtBattleStart to -1, so a mark made before this call is lost.
  if (kind == Battle::Castle) Reset();
}

void BattleRunReport::Decide(Result result) {
  if (pending == Result::None) pending = result;
}

BattleRunReport::Battle BattleRunReport::LastBattle() { return lastBattle; }

void BattleRunReport::AtFrameEnd() {
  // `pending` stays set after the decision, so without `watchedDecided` each later frame would
  // count the battle again.
  if (pending == Result::None || watchedDecided) return;
  watchedDecided = true;
  ++battles;
  decided = Take(pending);
  Debug::Log(std::string("Battle over: ") + Name(decided->result) + ", stored level now " +
             std::to_string(GameModel::Level()));
}

BattleRunReport::Snapshot BattleRunReport::Take(Result result) {
  Snapshot s;
  s.result = result;
  s.player = LiveCount(GameModel::PlayerTroops);
  s.enemy = LiveCount(GameModel::EnemyTroops);
  Fnv f;
  // The hash walks the all-units lists while the counts above use the troop lists, so the two need
  // not cover the same objects.
  HashUnits(f, GameModel::EnemyAllUnits);
  HashUnits(f, GameModel::AllyAllUnits);
  f.Add(GameModel::Gold);
  f.Add(GameModel::Level());
  s.hash = f.h;
  // A negative mark means that no battle has begun. With 120 clips at the start and 150 now, the
  // result is 30.
  s.sounds = GameController::SoundsAtBattleStart < 0 ? 0 : AudioSource::clipsStarted - GameController::SoundsAtBattleStart;
  s.half = PlayerHalf().onOwnHalf;
  s.wrecks = TankUnitShared::WrecksLeft();
  s.balls = EnergyBall::made;
  s.bombs = ExplodeNearEnemy::goneOff;
  return s;
}

// Until a battle is decided each call takes a new snapshot, so two calls agree only if nothing
// changed between them.
BattleRunReport::Snapshot BattleRunReport::Current() { return decided ? *decided : Take(Result::None); }

void BattleRunReport::Reset() {
  decided.reset();
  GameController::SoundsAtBattleStart = -1;
  pending = Result::None;
  watchedDecided = false;  // the run's count of battles stays
}

BattleRunReport::Half BattleRunReport::PlayerHalf() {
  // The field's middle line runs through the camera centre (z = 0 when the scene has none); the player's side
  // lies towards negative z.
  const GameController* controller = GameController::Instance.get();
  const GameObject* centre = controller ? controller->CameraCenter.get() : nullptr;
  const float middle = centre ? centre->transform()->position().z : 0.f;
  Half h;
  for (const auto& node : GameModel::PlayerTroops) {
    if (!node) continue;
    ++h.live;
    // The comparison is strict: with the middle at 5, a troop at 4.9 counts and one at exactly 5
    // does not.
    h.onOwnHalf += node->position().z < middle ? 1 : 0;
  }
  return h;
}

const char* BattleRunReport::Name(Result r) {
  switch (r) {
    case Result::Victory: return "victory";
    case Result::Defeat: return "defeat";
    case Result::None: break;
  }
  return "none";
}

TV_RUN_REPORT(40, "result", [] { return std::string(BattleRunReport::Name(BattleRunReport::Current().result)); });
TV_RUN_REPORT(50, "player", [] { return std::to_string(BattleRunReport::Current().player); });
TV_RUN_REPORT(60, "enemy", [] { return std::to_string(BattleRunReport::Current().enemy); });
TV_RUN_REPORT(70, "hash", [] { return Hex(BattleRunReport::Current().hash); });
TV_RUN_REPORT(80, "sounds", [] { return std::to_string(BattleRunReport::Current().sounds); });
TV_RUN_REPORT(90, "half", [] {
  // One snapshot serves both numbers, so they describe the same moment; 7 of 12 troops reads
  // "7/12".
  const BattleRunReport::Snapshot s = BattleRunReport::Current();
  return std::to_string(s.half) + "/" + std::to_string(s.player);
});
// Names the last battle started, decided or not, so after a new formation battle begins the result
// entry may still belong to the one before.
TV_RUN_REPORT(92, "battle", [] {
  switch (BattleRunReport::LastBattle()) {
    case BattleRunReport::Battle::Formation: return std::string("formation");
    case BattleRunReport::Battle::Castle: return std::string("castle");
    case BattleRunReport::Battle::None: break;
  }
  return std::string("none");
});
// Read from the run's counter instead of a snapshot, so it survives Reset.
TV_RUN_REPORT(94, "battles", [] { return std::to_string(battles); });
TV_RUN_REPORT(91, "wrecks", [] { return std::to_string(BattleRunReport::Current().wrecks); });
TV_RUN_REPORT(92, "balls", [] { return std::to_string(BattleRunReport::Current().balls); });
TV_RUN_REPORT(93, "bombs", [] { return std::to_string(BattleRunReport::Current().bombs); });

}  // namespace tv
