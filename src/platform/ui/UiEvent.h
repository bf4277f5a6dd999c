#pragma once
// UiEvent: what a widget raises (a click, a new value): the handlers bound in scene data, then the listeners the
// code added. Takes no argument or one (float, int, bool), which bound handlers without a fixed argument receive.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/ui/PersistentCall.h"

namespace tv {

template <class... Args>
class UiEvent {
  static_assert(sizeof...(Args) <= 1, "a UI event carries at most one value");

 public:
  /// From scene data ("onClick": [ {...}, ... ]).
  std::vector<PersistentCall> persistentCalls;

  /// Adds a code listener; with an `owner` it leaves when the owner is destroyed. Returns an id for RemoveListener.
  uint64_t AddListener(std::function<void(Args...)> fn, const Object* owner = nullptr) {
    return listeners_.Add(owner, std::move(fn));
  }
  void RemoveListener(uint64_t id) { listeners_.Remove(id); }
  /// Removes the code listeners (the bound handlers stay).
  void RemoveAllListeners() { listeners_.Clear(); }
  int GetPersistentEventCount() const { return static_cast<int>(persistentCalls.size()); }

  /// Calls the bound handlers in order, then the listeners.
  void Invoke(Args... args) {
    const MethodArg a = ToArg(args...);
    for (size_t i = 0; i < persistentCalls.size(); ++i) persistentCalls[i].Invoke(a);
    listeners_.Invoke(args...);
  }

 private:
  static MethodArg ToArg() { return std::monostate{}; }
  template <class A>
  static MethodArg ToArg(A a) {
    return MethodArg(a);
  }
  Event<Args...> listeners_;
};

template <class... Args>
struct FieldCodec<UiEvent<Args...>> {
  static bool Read(const nlohmann::json& j, UiEvent<Args...>& out, LoadContext& ctx) {
    return FieldCodec<std::vector<PersistentCall>>::Read(j, out.persistentCalls, ctx);
  }
};

}  // namespace tv
