/*
 * Turns the two template lists into a flat table at the first question, so that later lookups are
 * a plain index.
 */
#include "units/UnitDamageFactors.h"

#include <algorithm>

namespace tv {

void GameObjectUnitDamageFactorDictionary::Rebuild() const {
  has_.fill(false);
  table_.fill(1.f);
  const size_t n = std::min(keys.size(), values.size());
  for (size_t i = 0; i < n; ++i) {
    if (keys[i] < 0 || keys[i] >= UnitTypesCount) continue;  // not a kind: no entry
    table_[keys[i]] = values[i];
    has_[keys[i]] = true;
  }
  // Lists changed after this point have no effect until Rebuild is called again.
  built_ = true;
}

bool GameObjectUnitDamageFactorDictionary::Contains(UnitTypes kind) const {
  if (!built_) Rebuild();
  const int k = static_cast<int>(kind);
  return k >= 0 && k < UnitTypesCount && has_[k];
}

float GameObjectUnitDamageFactorDictionary::Get(UnitTypes kind) const {
  // Contains comes first because it builds the table and checks the range of the index.
  return Contains(kind) ? table_[static_cast<int>(kind)] : 1.f;
}

}  // namespace tv
