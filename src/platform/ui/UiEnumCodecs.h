/*
 * Turns a JSON number or name into one of the UI enums while scene data loads. Each
 * TV_UI_NAMED_ENUM line specialises FieldCodec for one enum and supplies its list of names; the
 * Read it generates passes that list to ReadNamedEnum, which does the work for all of them. A
 * name's position in its list is the enum value it stands for.
 */
#pragma once
// Scene data may name the UI's enums ("Filled", "MiddleCenter") or give their numbers.
#include <array>
#include <string>
#include <string_view>

#include "platform/core/FieldCodec.h"
#include "platform/ui/UiEnums.h"

namespace tv {

namespace detail {
// `out` is written only on success, so after a false return it still holds what the caller put
// there.
template <class E, size_t N>
bool ReadNamedEnum(const nlohmann::json& j, E& out, LoadContext& ctx, const std::array<std::string_view, N>& names) {
  // Only whole JSON numbers count: 1.0 or true takes neither branch and ends in the error.
  if (j.is_number_integer()) {
    const std::optional<int> v = JsonReader::Integer<int>(j);
    // The number must be an index into the list: with three names 0 to 2 pass, while 3 and -1 fall
    // through to the error.
    if (v && *v >= 0 && *v < static_cast<int>(N)) return out = static_cast<E>(*v), true;
  } else if (j.is_string()) {
    const std::string s = j.get<std::string>();
    // The match is exact, case included: "filled" does not find "Filled".
    for (size_t i = 0; i < N; ++i)
      if (names[i] == s) return out = static_cast<E>(i), true;
  }
  std::string expected = "expected one of";
  for (size_t i = 0; i < N; ++i) expected += (i ? ", " : " ") + std::string(names[i]);
  ctx.Error(expected);
  return false;
}
}  // namespace detail

// The names must be string_views: the array's type is deduced from them, and plain literals would
// give an array of char pointers that ReadNamedEnum does not accept.
#define TV_UI_NAMED_ENUM(Enum, ...)                                                                        \
  template <>                                                                                              \
  struct FieldCodec<Enum> {                                                                                \
    static bool Read(const nlohmann::json& j, Enum& out, LoadContext& ctx) {                               \
      static constexpr std::array names{__VA_ARGS__};                                                      \
      return detail::ReadNamedEnum(j, out, ctx, names);                                                    \
    }                                                                                                      \
  }

TV_UI_NAMED_ENUM(ImageType, std::string_view("Simple"), std::string_view("Sliced"), std::string_view("Filled"));
TV_UI_NAMED_ENUM(FillMethod, std::string_view("Horizontal"), std::string_view("Vertical"),
                 std::string_view("Radial360"));
// The order must follow the enum's values: "MiddleCenter" is at index 4, so it reads the same as
// the number 4.
TV_UI_NAMED_ENUM(TextAlignment, std::string_view("UpperLeft"), std::string_view("UpperCenter"),
                 std::string_view("UpperRight"), std::string_view("MiddleLeft"), std::string_view("MiddleCenter"),
                 std::string_view("MiddleRight"), std::string_view("LowerLeft"), std::string_view("LowerCenter"),
                 std::string_view("LowerRight"));
TV_UI_NAMED_ENUM(TextStyle, std::string_view("Normal"), std::string_view("Bold"), std::string_view("Italic"),
                 std::string_view("BoldItalic"));

}  // namespace tv
