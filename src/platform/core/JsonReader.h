#pragma once
// Reading outside JSON safely: parsing that names the place of a fault, and numbers narrowed with a range check.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace tv {

struct JsonReader {
  /// Deepest nesting of arrays and objects a data file may have; deeper files are refused, so that nothing that
  /// walks a document recursively can run out of stack.
  static constexpr int kMaxNesting = 256;

  /// Parses `text`. Never throws: on any fault returns nothing and sets `error` to one line naming `file` and the
  /// place ("scenes/Game.json: /objects/3/speed: number out of range: '1e400'", or "file: malformed JSON at byte
  /// N: ..." for broken syntax).
  static std::optional<nlohmann::json> Parse(std::string_view text, std::string_view file, std::string& error);

  /// The integer `j` holds when it fits T; nothing for any other value. A number written with a fraction or an
  /// exponent counts only when it is whole ("2.0", "1e3").
  template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
  static std::optional<T> Integer(const nlohmann::json& j) {
    using Lim = std::numeric_limits<T>;
    if (j.is_number_unsigned()) {
      const auto v = j.get<std::uint64_t>();
      if (v <= static_cast<std::uint64_t>(Lim::max())) return static_cast<T>(v);
    } else if (j.is_number_integer()) {
      const auto v = j.get<std::int64_t>();
      if (v >= static_cast<std::int64_t>(Lim::min()) &&
          (v < 0 || static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(Lim::max())))
        return static_cast<T>(v);
    } else if (j.is_number_float()) {
      const double v = j.get<double>();
      // The bounds are zero or powers of two, so the comparisons are exact.
      if (v == std::trunc(v) && v >= static_cast<double>(Lim::min()) && v < std::ldexp(1.0, Lim::digits))
        return static_cast<T>(v);
    }
    return std::nullopt;
  }

  /// The number `j` holds when it is finite as a float; nothing for any other value (1e39 does not fit).
  static std::optional<float> Float(const nlohmann::json& j) {
    if (!j.is_number()) return std::nullopt;
    const double v = j.get<double>();
    if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max()))) return std::nullopt;
    return static_cast<float>(v);
  }
};

}  // namespace tv
