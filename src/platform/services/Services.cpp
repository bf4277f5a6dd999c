/*
 * Keeps one object per service role and hands it out by reference. Getters go through Get, which
 * fills an empty slot with the local implementation on first use; Use and Reset only change slots,
 * so the next getter call sees the effect.
 */
#include "platform/services/Services.h"

#include "platform/services/LocalServices.h"

namespace tv {

namespace {
struct Slots {
  std::shared_ptr<EngineAds> engineAds;
  std::shared_ptr<SignatureAds> signatureAds;
  std::shared_ptr<KeyAds> keyAds;
  std::shared_ptr<AnalyticsService> analytics;
  std::shared_ptr<NativeAlert> alert;
};
Slots& slots() {
  static Slots s;
  return s;
}
template <class T, class Local>
T& Get(std::shared_ptr<T>& slot) {
  // This is how Use(nullptr) restores the local service. The slot owns the object, so a reference
  // from a getter may dangle after Use or Reset.
  if (!slot) slot = std::make_shared<Local>();
  return *slot;
}
}  // namespace

EngineAds& Services::engineAds() { return Get<EngineAds, HouseEngineAds>(slots().engineAds); }
SignatureAds& Services::signatureAds() { return Get<SignatureAds, HouseSignatureAds>(slots().signatureAds); }
KeyAds& Services::keyAds() { return Get<KeyAds, HouseKeyAds>(slots().keyAds); }
AnalyticsService& Services::analytics() { return Get<AnalyticsService, FileAnalytics>(slots().analytics); }
NativeAlert& Services::alert() { return Get<NativeAlert, LocalAlert>(slots().alert); }

void Services::Use(std::shared_ptr<EngineAds> impl) { slots().engineAds = std::move(impl); }
void Services::Use(std::shared_ptr<SignatureAds> impl) { slots().signatureAds = std::move(impl); }
void Services::Use(std::shared_ptr<KeyAds> impl) { slots().keyAds = std::move(impl); }
void Services::Use(std::shared_ptr<AnalyticsService> impl) { slots().analytics = std::move(impl); }
void Services::Use(std::shared_ptr<NativeAlert> impl) { slots().alert = std::move(impl); }

void Services::Reset() {
  slots() = Slots{};
  // buttonClicked is static, so replacing the alert object does not drop its listeners.
  NativeAlert::buttonClicked.Clear();
}

}  // namespace tv
