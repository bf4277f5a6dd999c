#pragma once
// The build's service settings (assets/config/services.json): the two advertising account sets, the analytics
// key and the privacy pages. Every value is checked against its form when the file is read; a missing or
// ill-formed one is one error line naming the file and the field (never the value) and keeps its services off.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace tv {

struct AdAccountSet {
  std::string label;            ///< shown in log lines; the only part of a set that ever is
  std::string signatureAppId;   ///< 24 lowercase hexadecimal digits
  std::string signatureAppSig;  ///< 40 lowercase hexadecimal digits
  std::string engineGameId;     ///< 7 decimal digits
  std::string sdkKey;           ///< 86 letters, digits, '-' or '_'
};

struct ServicesConfig {
  static constexpr const char* kFile = "config/services.json";
  bool adsValid = false;  ///< both account sets are well formed
  AdAccountSet maker, partner;
  bool analyticsValid = false;
  std::string analyticsKey;  ///< 20 upper-case letters and digits
  /// Privacy page by handler name ("OnButtonLinks", "ButtonGooglePrivacyPolicy", ...); https:// only.
  std::map<std::string, std::string> privacyPages;

  /// The settings of this build, read once.
  static const ServicesConfig& Get();
  /// Reads settings from `j`; errors name `file`.
  static ServicesConfig Parse(const nlohmann::json& j, const std::string& file);
  /// Reads the file again at the next Get (tests).
  static void Reload();
};

}  // namespace tv
