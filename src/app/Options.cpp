/*
 * Turns the command line into an Options value, or into a one-line error. The parser walks the
 * arguments once, and each flag that takes a value pulls the next argument and checks its range on
 * the spot. What depends on several flags, the final mode and the clash of --host with --join, is
 * settled after the loop, so the order of flags does not matter there. A flag given twice keeps
 * its last value.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace tv::app {

namespace {
// Succeeds only when the whole text is one number, so "12x" is refused rather than read as 12. On
// failure `out` may already have been written, so callers must give up on the value.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  if constexpr (std::is_floating_point_v<T>) {
    try {
      size_t used = 0;
      double v = std::stod(std::string(text), &used);
      // stod stops at the first character it cannot use and accepts "inf" and "nan"; both cases
      // are refused here. For "1.5s" `used` is 3 and the size 4.
      if (used != text.size() || !std::isfinite(v)) return false;
      out = static_cast<T>(v);
      // stod reports text without a number, or a number out of range, by throwing, which the
      // handler below turns into a plain false.
      return true;
    } catch (...) {
      return false;
    }
  } else {
    // from_chars takes no leading blanks or plus sign, and no minus sign for an unsigned type, so
    // "-1" fails as a seed without a range check of its own.
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
  }
}
}  // namespace

const char* UsageText() {
  return "usage: torvaline [flags]\n"
         "  (no flags)              open the game window at the first scene of the build list\n"
         "  --headless              run without a window at a fixed frame delta, printing the engine log\n"
         "  --screenshot FILE.png   render offscreen after the run and write a PNG\n"
         "  --scene NAME            start in scene NAME\n"
         "  --frames N              stop after N frames\n"
         "  --seconds S             stop after S seconds\n"
         "  --dt D                  fixed frame delta in seconds (default 1/60)\n"
         "  --seed S                random seed (default 1)\n"
         "  --prefs FILE            stored preferences file (headless default: in memory)\n"
         "  --script FILE           JSON list of timed actions (see README)\n"
         "  --size WxH              screen size (default 1280x720)\n"
         "  --assets DIR            assets folder\n"
         "  --host PORT             host a network session on PORT once the first scene is loaded\n"
         "  --join HOST:PORT        join the network session at HOST:PORT once the first scene is loaded\n"
         "  --speed K               networked headless/screenshot runs: frames paced to wall time, K times faster (default 1)\n"
         "  --net-drop P            with --host or --join, swallow a share P of the datagrams received (seeded by --seed)\n"
         "  --help                  this text\n";
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options o;
  bool headless = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view flag = argv[i];
    // Moves `i` on to the value, so the loop does not read it as a flag. The next argument is
    // taken as it stands, even with leading dashes: "--frames -5" gets as far as the range check
    // and its clearer message.
    auto value = [&](std::string_view& out) {
      if (i + 1 >= argc) {
        error = std::string(flag) + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string_view v;
    if (flag == "--help" || flag == "-h") {
      o.mode = Mode::Help;
      // Returns at once, so arguments after --help are not checked; a bad one before it still ends
      // in an error.
      return o;
    } else if (flag == "--headless") {
      // Only remembered here, because --screenshot takes precedence whichever of the two comes
      // first.
      headless = true;
    } else if (flag == "--scene") {
      if (!value(v)) return std::nullopt;
      // The comma expression stores the message first and then yields the empty result; the other
      // checks return in the same way.
      if (v.empty()) return error = "--scene needs a scene name", std::nullopt;
      o.scene = v;
    } else if (flag == "--frames") {
      int n = 0;
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, n) || n < 0) return error = "--frames takes a whole number >= 0, not '" + std::string(v) + "'", std::nullopt;
      o.frames = n;
    } else if (flag == "--seconds") {
      double s = 0;
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, s) || s < 0) return error = "--seconds takes a number >= 0, not '" + std::string(v) + "'", std::nullopt;
      o.seconds = s;
    } else if (flag == "--dt") {
      if (!value(v)) return std::nullopt;
      // The number goes straight into the options. A refused value does no harm there, since the
      // whole Options object is dropped with the error.
      if (!ParseNumber(v, o.dt) || o.dt <= 0 || o.dt > 1) return error = "--dt takes seconds in (0, 1], not '" + std::string(v) + "'", std::nullopt;
    } else if (flag == "--seed") {
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, o.seed)) return error = "--seed takes a whole number >= 0, not '" + std::string(v) + "'", std::nullopt;
    } else if (flag == "--prefs") {
      if (!value(v)) return std::nullopt;
      o.prefs = v;
    } else if (flag == "--script") {
      if (!value(v)) return std::nullopt;
      o.script = v;
    } else if (flag == "--screenshot") {
      if (!value(v)) return std::nullopt;
      o.screenshot = v;
      o.mode = Mode::Screenshot;
    } else if (flag == "--assets") {
      if (!value(v)) return std::nullopt;
      o.assets = v;
    } else if (flag == "--size") {
      if (!value(v)) return std::nullopt;
      // Splits at the first x: "800x600" gives 800 and 600, while "800x600x2" fails because
      // "600x2" is not a number.
      auto x = v.find('x');
      if (x == std::string_view::npos || !ParseNumber(v.substr(0, x), o.width) || !ParseNumber(v.substr(x + 1), o.height) ||
          o.width < 16 || o.height < 16 || o.width > 8192 || o.height > 8192)
        return error = "--size takes WxH in pixels (16 to 8192), not '" + std::string(v) + "'", std::nullopt;
    } else if (flag == "--host") {
      int port = 0;
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, port) || port < 1 || port > 65535) return error = "--host takes a port (1 to 65535), not '" + std::string(v) + "'", std::nullopt;
      o.hostPort = port;
    } else if (flag == "--join") {
      if (!value(v)) return std::nullopt;
      // The last colon separates the port, so an address with colons of its own survives:
      // "::1:7777" gives "::1" and 7777. An empty host is refused, since an empty joinAddress
      // means that no join was asked for.
      const auto colon = v.rfind(':');
      int port = 0;
      if (colon == std::string_view::npos || colon == 0 || !ParseNumber(v.substr(colon + 1), port) || port < 1 || port > 65535)
        return error = "--join takes HOST:PORT (port 1 to 65535), not '" + std::string(v) + "'", std::nullopt;
      o.joinAddress = v.substr(0, colon);
      o.joinPort = port;
    } else if (flag == "--speed") {
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, o.speed) || o.speed <= 0 || o.speed > 100) return error = "--speed takes a factor in (0, 100], not '" + std::string(v) + "'", std::nullopt;
    } else if (flag == "--net-drop") {
      if (!value(v)) return std::nullopt;
      // A share of 1 is excluded, as it would swallow every datagram and no session could come
      // about.
      if (!ParseNumber(v, o.netDrop) || !(o.netDrop >= 0) || o.netDrop >= 1)
        return error = "--net-drop takes a share in [0, 1), not '" + std::string(v) + "'", std::nullopt;
    } else {
      error = "unknown flag '" + std::string(flag) + "' (see --help)";
      return std::nullopt;
    }
  }
  if (o.mode != Mode::Screenshot && headless) o.mode = Mode::Headless;
  if (o.hostPort && !o.joinAddress.empty()) return error = "--host and --join exclude each other", std::nullopt;
  return o;
}

}  // namespace tv::app
