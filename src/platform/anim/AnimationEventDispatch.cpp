/*
 * Turns a due clip event into reflected method calls on the target's components, and warns when
 * none has the method. Warnings are remembered in one process-wide set, which
 * ResetAnimationEventLog empties.
 */
#include "platform/anim/AnimationEventDispatch.h"

#include <set>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

namespace tv {

namespace {
MethodArg ToMethodArg(const AnimationEventArg& arg) {
  // std::visit needs one return type for all alternatives, hence the explicit MethodArg.
  return std::visit(
      [](const auto& v) -> MethodArg {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) return std::monostate{};
        else return v;
      },
      arg);
}
}  // namespace

namespace {
std::set<std::string, std::less<>>& Reported() {
  static std::set<std::string, std::less<>> reported;
  return reported;
}
}  // namespace

void ResetAnimationEventLog() { Reported().clear(); }

int DispatchAnimationEvent(GameObject* target, const AnimationEvent& event, std::string_view source) {
  if (!target || !target->IsAlive()) return 0;
  // A handler may add or remove components: walk a snapshot by handle.
  std::vector<Handle<Component>> receivers;
  for (const auto& c : target->components()) receivers.emplace_back(c.get());
  const MethodArg arg = ToMethodArg(event.arg);
  int calls = 0;
  for (auto& h : receivers) {
    // Resolved just before its turn, since an earlier handler may have removed it; components
    // added meanwhile are not in the snapshot.
    Component* c = h.get();
    const TypeInfo* type = c ? TypeOf(c) : nullptr;
    const MethodInfo* method = type ? type->FindMethod(event.method) : nullptr;
    if (!method) continue;
    method->Call(c, arg);
    ++calls;
  }
  if (calls == 0) {
    // Objects sharing a source share the warning, which names the first of them. No handler ran on
    // this path, so none can have affected target.
    std::string key = std::string(source) + "|" + event.method;
    if (Reported().insert(key).second)
      Debug::LogWarning(std::string(source) + ": animation event '" + event.method + "' has no receiver on '" +
                        target->name() + "'");
  }
  return calls;
}

}  // namespace tv
