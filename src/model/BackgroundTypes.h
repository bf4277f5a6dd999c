#pragma once
// The backdrop kind of the battlefield.

namespace tv {

enum class BackgroundTypes : int { Forest = 0, Ice = 1, IceSpikes = 2, Desert = 3, Grass = 4, Alien = 5, Rocky = 6 };

}  // namespace tv
