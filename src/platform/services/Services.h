#pragma once
// Which object serves each outside service in this process. The local ones (house ads, the events file, the
// native alert) serve unless a test puts others in place; Reset returns to them and clears their state.
#include <memory>

#include "platform/services/AdServices.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/NativeAlert.h"

namespace tv {

struct Services {
  static EngineAds& engineAds();
  static SignatureAds& signatureAds();
  static KeyAds& keyAds();
  static AnalyticsService& analytics();
  static NativeAlert& alert();

  /// Puts `impl` in place of a role (null restores the local one).
  static void Use(std::shared_ptr<EngineAds> impl);
  static void Use(std::shared_ptr<SignatureAds> impl);
  static void Use(std::shared_ptr<KeyAds> impl);
  static void Use(std::shared_ptr<AnalyticsService> impl);
  static void Use(std::shared_ptr<NativeAlert> impl);
  /// Fresh local services in every role (a new run of the app, for tests).
  static void Reset();
};

}  // namespace tv
