#pragma once
// PersistentCall: a handler bound in scene data — a method of a component on an object, called by name through
// reflection, with an optional fixed argument.
#include <string>

#include "platform/core/FieldCodec.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"

namespace tv {

class GameObject;

/// A fixed argument from data: an int, float, text or bool (none: the event's own value is passed).
struct PersistentArgument {
  MethodArg value;
  bool set = false;
};

template <>
struct FieldCodec<PersistentArgument> {
  static bool Read(const nlohmann::json& j, PersistentArgument& out, LoadContext& ctx);
};

/// Scene JSON: {"target": "GameController", "method": "OnBattlePlay", "arg": 3}, optionally with
/// "component": "GameController" (else the first component that has the method) or "argObject": "path/to/object".
/// The method "SetActive" with no component offering it switches the target object itself.
struct PersistentCall {
  Handle<GameObject> target;
  std::string component;
  std::string method;
  PersistentArgument arg;
  Handle<GameObject> argObject;

  static void ReflectFields(StructFields<PersistentCall>& f);

  /// Calls the bound method; `eventArg` is used when the call has no fixed argument. A missing target, component
  /// or method logs one error per call and does nothing.
  void Invoke(const MethodArg& eventArg) const;

 private:
  mutable bool reported_ = false;
  void ReportOnce(const std::string& problem) const;
};

}  // namespace tv
