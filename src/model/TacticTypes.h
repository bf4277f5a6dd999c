#pragma once
// A side's standing order.

namespace tv {

enum class TacticTypes : int { Defend = 0, Attack = 1 };

}  // namespace tv
