/*
 * Turns the settings JSON into a ServicesConfig, taking a value only when it passes its Form, a
 * yes-or-no test on the text. Read walks to one value and applies its test, ReadSet does so for
 * the five fields of an account set, and Parse combines the results into the validity flags. Get
 * loads and parses on first use and then serves the copy held by cached() until Reload drops it.
 */
#include "services/ServicesConfig.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"

namespace tv {

namespace {
using Form = std::function<bool(const std::string&)>;

Form Chars(size_t length, std::function<bool(unsigned char)> ok) {
  // The lambda captures both arguments by copy, so the returned test can outlive this call.
  return [length, ok](const std::string& v) { return v.size() == length && std::all_of(v.begin(), v.end(), ok); };
}
// The parameter is unsigned because std::isdigit is undefined for negative char values.
bool LowerHex(unsigned char c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); }
bool KeyChar(unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; }
bool UpperOrDigit(unsigned char c) { return std::isdigit(c) || (c >= 'A' && c <= 'Z'); }
bool Https(const std::string& v) {
  return v.rfind("https://", 0) == 0 && v.size() > 8 &&
         std::none_of(v.begin(), v.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

// Reads the text at `path` of `j` into `out` when it has its form; otherwise logs what the field should be.
bool Read(const nlohmann::json& j, const std::string& file, const std::string& path, const Form& form,
          const char* formText, std::string& out) {
  const nlohmann::json* at = &j;
  // Starting at 1 skips the leading slash. For "/accounts/maker/label" the keys are cut at 1, 10
  // and 16, and the last has no slash after it, which ends the loop.
  size_t start = 1;
  while (start <= path.size()) {
    const size_t end = path.find('/', start);
    const std::string key = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // The key must be known to exist before the lookup below, since operator[] on a const JSON
    // object is undefined for a missing key.
    if (!at->is_object() || !at->contains(key)) {
      Debug::LogError(file + ": " + path + ": missing (" + formText + ")");
      return false;
    }
    at = &(*at)[key];
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (!at->is_string() || !form(at->get<std::string>())) {
    Debug::LogError(file + ": " + path + ": expected " + formText);
    return false;
  }
  // The output is written only on success; after a failure it keeps its former value.
  out = at->get<std::string>();
  return true;
}

bool ReadSet(const nlohmann::json& j, const std::string& file, const std::string& name, AdAccountSet& set) {
  const std::string base = "/accounts/" + name + "/";
  bool ok = Read(j, file, base + "label", [](const std::string& v) { return !v.empty() && v.size() <= 64; },
                 "a label of 1 to 64 characters", set.label);
  // Using &= rather than && lets the remaining fields be read after a failure, so one run logs all
  // the bad ones.
  ok &= Read(j, file, base + "signatureAppId", Chars(24, LowerHex), "24 lowercase hexadecimal digits", set.signatureAppId);
  ok &= Read(j, file, base + "signatureAppSignature", Chars(40, LowerHex), "40 lowercase hexadecimal digits",
             set.signatureAppSig);
  ok &= Read(j, file, base + "engineGameId", Chars(7, [](unsigned char c) { return std::isdigit(c) != 0; }),
             "7 decimal digits", set.engineGameId);
  ok &= Read(j, file, base + "sdkKey", Chars(86, KeyChar), "86 letters, digits, '-' or '_'", set.sdkKey);
  return ok;
}

const char* const kPages[] = {"OnButtonLinks",
                              "ButtonGooglePrivacyPolicy",
                              "ButtonVunglePrivacyPolicy",
                              "ButtonChartboostPrivacyPolicy",
                              "ButtonApplovinPrivacyPolicy",
                              "ButtonKestrelAdsPrivacyPolicy",
                              "ButtonFlurryPrivacyPolicy"};

std::optional<ServicesConfig>& cached() {
  static std::optional<ServicesConfig> c;
  return c;
}
}  // namespace

ServicesConfig ServicesConfig::Parse(const nlohmann::json& j, const std::string& file) {
  ServicesConfig c;
  const bool maker = ReadSet(j, file, "maker", c.maker);
  const bool partner = ReadSet(j, file, "partner", c.partner);
  // One bad set turns off both. They were read into separate flags first, so a bad maker set does
  // not hide errors in the partner set.
  c.adsValid = maker && partner;
  if (!c.adsValid) c.maker = c.partner = {};  // nothing half-read stays in memory
  c.analyticsValid = Read(j, file, "/analyticsKey", Chars(20, UpperOrDigit), "20 upper-case letters and digits",
                          c.analyticsKey);
  for (const char* page : kPages) {
    std::string url;
    // Pages stand alone: a bad address drops that page and leaves the others in place.
    if (Read(j, file, std::string("/privacyPages/") + page, Https, "an https:// address", url)) c.privacyPages[page] = url;
  }
  return c;
}

const ServicesConfig& ServicesConfig::Get() {
  std::optional<ServicesConfig>& c = cached();
  if (!c) {
    const std::string file = std::string("assets/") + kFile;
    std::optional<nlohmann::json> j = Assets::LoadJson(kFile);
    // An unreadable file is parsed as an empty object, so its fields are logged as missing. That
    // result is cached as well, and the file is not tried again before Reload.
    c = Parse(j ? *j : nlohmann::json::object(), file);
  }
  return *c;
}

// This destroys the cached object, so a reference obtained from Get earlier must not be used
// afterwards.
void ServicesConfig::Reload() { cached().reset(); }

}  // namespace tv
