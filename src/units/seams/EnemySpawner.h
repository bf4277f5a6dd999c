#pragma once
// Stand-in for the castle battle's enemy builder until it is built: the enemy's gold, raised by enemy miners.

namespace tv {

class EnemySpawner {
 public:
  static inline int Gold = 0;
};

}  // namespace tv
