#pragma once
// Localization: the game's texts per language, from assets/lang/<code>.json (a flat object: key -> UTF-8 text).
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"

namespace tv {

/// Process-wide; main thread only. A fresh Engine resets it to English with empty caches.
struct Localization {
  /// The code of the English table, the start language and the fallback for keys a language lacks.
  static constexpr std::string_view kDefaultLanguage = "EN";

  /// The text of `key` in the current language, else in English, else the key itself (with a warning logged
  /// once per key).
  static std::string Get(std::string_view key);
  /// True when the current language or English has `key`.
  static bool Has(std::string_view key);
  /// Switches to language `code` (case-insensitive: "en", "ZH"); its table is read from lang/<code>.json on
  /// first use. Raises onLanguageChanged when the language changes. False, with an error naming the file, when
  /// the table is missing or malformed; the language then stays as it was.
  static bool SetLanguage(std::string_view code);
  /// The current language code, upper case ("EN").
  static const std::string& language();
  /// Raised after the language changed, with the new code. Subscribers tied to a component leave with it.
  static Event<const std::string&>& onLanguageChanged();
  /// Back to English, tables and warnings forgotten, subscribers dropped.
  static void Reset();
};

}  // namespace tv
