/*
 * Looks up texts by key in per-language tables that are loaded on demand and kept in one
 * process-wide State. Get and Has both go through Find, which tries the current language and then
 * English, and TableOf loads and caches each table. SetLanguage accepts a code only if its table
 * loads, then stores it and raises the change event. Codes are upper case in State and lower case
 * in file names.
 */
#include "platform/text/Localization.h"

#include <cctype>
#include <map>
#include <optional>
#include <set>

#include "platform/core/Assets.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Log.h"

namespace tv {

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

struct State {
  std::string language{Localization::kDefaultLanguage};
  std::map<std::string, std::optional<Table>, std::less<>> tables;  // by code; nullopt: missing or malformed
  // Keyed by text key alone, so a key warned about in one language stays quiet after a switch,
  // until Reset.
  std::set<std::string, std::less<>> warnedKeys;
  Event<const std::string&> changed;
};

State& state() {
  static State s;
  return s;
}

std::string Upper(std::string_view code) {
  std::string out(code);
  // The unsigned cast is required: toupper is undefined for negative char values.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string FileOf(std::string_view code) {
  std::string lower(code);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return "lang/" + lower + ".json";
}

// The table of `code` (upper case), read on first use; null when it is missing or malformed (logged once).
const Table* TableOf(const std::string& code) {
  auto& tables = state().tables;
  // A cached nullopt counts as found, so a bad table is neither read nor logged again before
  // Reset.
  if (auto it = tables.find(code); it != tables.end()) return it->second ? &*it->second : nullptr;
  const std::string file = FileOf(code);
  std::optional<Table> table;
  // Slashes, backslashes and dots are refused, so a code cannot name a file outside lang/.
  bool valid = code.find_first_of("/\\.") == std::string::npos && !code.empty();
  std::optional<nlohmann::json> j;
  if (valid) j = Assets::LoadJson(file);
  if (j && !j->is_object()) Debug::LogError(file + ": /: a language table must be a JSON object of texts");
  if (j && j->is_object()) {
    table.emplace();
    for (auto it = j->begin(); it != j->end(); ++it) {
      // A value that is not a string costs only its own key; the rest of the table stays usable.
      if (it->is_string())
        (*table)[it.key()] = it->get<std::string>();
      else
        Debug::LogError(file + ": /" + it.key() + ": expected a text; the key is skipped");
    }
  }
  if (!valid) Debug::LogError("Localization: '" + code + "' is not a language code");
  // Stored even when empty, to remember the failure. Map nodes do not move, so the returned
  // pointer lasts until Reset clears the tables.
  auto [it, _] = tables.emplace(code, std::move(table));
  return it->second ? &*it->second : nullptr;
}

const std::string* Find(std::string_view key) {
  const std::string& lang = state().language;
  // With English current, the second pass just searches the same cached table again.
  for (const std::string& code : {lang, std::string(Localization::kDefaultLanguage)}) {
    if (const Table* t = TableOf(code))
      if (auto it = t->find(key); it != t->end()) return &it->second;
  }
  return nullptr;
}

// A fresh engine starts from English with nothing cached, so tests do not leak languages into each other.
class LocalizationReset : public EngineSystem {
 public:
  LocalizationReset() { Localization::Reset(); }
};

}  // namespace

TV_ENGINE_SYSTEM(LocalizationReset, -1000);

std::string Localization::Get(std::string_view key) {
  if (const std::string* text = Find(key)) return *text;
  if (state().warnedKeys.insert(std::string(key)).second)
    Debug::LogWarning("Localization: no text for key '" + std::string(key) + "' in " + state().language +
                      "; showing the key");
  return std::string(key);
}

bool Localization::Has(std::string_view key) { return Find(key) != nullptr; }

bool Localization::SetLanguage(std::string_view code) {
  const std::string upper = Upper(code);
  if (!TableOf(upper)) {
    Debug::LogError("Localization: language '" + std::string(code) + "' is unavailable; staying in " +
                    state().language);
    return false;
  }
  // Checked after the table, so choosing the current language again succeeds without an event, but
  // fails if its table is unavailable.
  if (upper == state().language) return true;
  state().language = upper;
  const std::string now = upper;  // a subscriber may switch again; each raise carries its own code
  state().changed.Invoke(now);
  return true;
}

const std::string& Localization::language() { return state().language; }

Event<const std::string&>& Localization::onLanguageChanged() { return state().changed; }

// Empties the State in place, so references from language() and onLanguageChanged() stay valid.
void Localization::Reset() {
  State& s = state();
  s.language = std::string(kDefaultLanguage);
  s.tables.clear();
  s.warnedKeys.clear();
  s.changed.Clear();
}

}  // namespace tv
