#pragma once
// Integer arithmetic on values that come from data or stored progress: results stay at the ends of int's range
// instead of overflowing.
#include <algorithm>
#include <climits>
#include <cstdint>

namespace tv {

/// a + b, held within [INT_MIN, INT_MAX].
constexpr int SaturatingAdd(int a, std::int64_t b) {
  // |b| beyond 2^32 saturates the same way as 2^32, and keeps the sum inside 64 bits.
  b = std::clamp<std::int64_t>(b, -(std::int64_t{1} << 32), std::int64_t{1} << 32);
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, INT_MIN, INT_MAX));
}
/// a - b, held within [INT_MIN, INT_MAX].
constexpr int SaturatingSub(int a, std::int64_t b) {
  return SaturatingAdd(a, -std::clamp<std::int64_t>(b, -(std::int64_t{1} << 32), std::int64_t{1} << 32));
}

}  // namespace tv
