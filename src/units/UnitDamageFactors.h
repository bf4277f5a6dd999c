#pragma once
// GameObjectUnitDamageFactorDictionary: an attacker's damage factor per target kind, written in templates as two
// parallel lists ("keys": kinds, "values": factors) and looked up as a table.
#include <array>
#include <vector>

#include "model/UnitTypes.h"
#include "platform/core/FieldCodec.h"

namespace tv {

struct GameObjectUnitDamageFactorDictionary {
  std::vector<int> keys;      ///< UnitTypes values
  std::vector<float> values;  ///< factor of the key at the same index

  /// The factor for `kind`: 1 for a kind without an entry; the last entry wins for a repeated kind.
  float Get(UnitTypes kind) const;
  /// Whether `kind` has an entry.
  bool Contains(UnitTypes kind) const;
  /// Builds the lookup table from the two lists; extra keys or values without a partner are dropped.
  void Rebuild() const;

  static void ReflectFields(StructFields<GameObjectUnitDamageFactorDictionary>& f) {
    f.Field("keys", &GameObjectUnitDamageFactorDictionary::keys);
    f.Field("values", &GameObjectUnitDamageFactorDictionary::values);
  }

 private:
  // Built on first use from the lists (the loader fills the lists only).
  mutable std::array<float, UnitTypesCount> table_{};
  mutable std::array<bool, UnitTypesCount> has_{};
  mutable bool built_ = false;
};

}  // namespace tv
