#pragma once
// Stand-in for the first-battle tutorial until it is built: the training counters it reads.

namespace tv {

struct TutorialController {
  /// Soldier and gold-miner orders pressed in the tutorial battle (paid or not).
  static inline int TrainedSoldiers = 0;
  static inline int TrainedGoldMiners = 0;
};

}  // namespace tv
