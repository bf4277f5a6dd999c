/*
 * Reads a handler's fixed argument from JSON and later runs the handler. Target, component and
 * method are looked up afresh on each Invoke, so nothing is cached that a destroyed object could
 * leave dangling.
 */
#include "platform/ui/PersistentCall.h"

#include "platform/core/GameObject.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"

namespace tv {

bool FieldCodec<PersistentArgument>::Read(const nlohmann::json& j, PersistentArgument& out, LoadContext& ctx) {
  out.set = true;
  if (j.is_boolean()) return out.value = j.get<bool>(), true;
  if (j.is_number_integer()) {
    // An integer that doesn't fit an int falls through to the range error below; it is not retried
    // as a float. For example, 3000000000 is refused.
    if (auto v = JsonReader::Integer<int>(j)) return out.value = *v, true;
  } else if (j.is_number()) {
    if (auto v = JsonReader::Float(j)) return out.value = *v, true;
  }
  if (j.is_string()) return out.value = j.get<std::string>(), true;
  // Null counts as no argument, so the event's own value is passed.
  if (j.is_null()) return out = {}, true;
  out = {};
  ctx.Error(j.is_number() ? "number out of range for an argument" : "expected an argument: a number, text or boolean");
  return false;
}

void PersistentCall::ReflectFields(StructFields<PersistentCall>& f) {
  f.Field("target", &PersistentCall::target);
  f.Field("component", &PersistentCall::component);
  f.Field("method", &PersistentCall::method);
  f.Field("arg", &PersistentCall::arg);
  f.Field("argObject", &PersistentCall::argObject);
}

void PersistentCall::ReportOnce(const std::string& problem) const {
  // The flag is never reset, so after the first problem this call stays silent, even about a
  // different one.
  if (reported_) return;
  reported_ = true;
  Debug::LogError("UI handler " + (component.empty() ? std::string() : component + ".") + method + ": " + problem);
}

void PersistentCall::Invoke(const MethodArg& eventArg) const {
  GameObject* go = target.get();
  if (!go) return ReportOnce("its target object is missing or destroyed");
  MethodArg a = arg.set ? arg.value : eventArg;
  // An object argument wins over both the fixed value and the event's value.
  if (argObject) a = argObject.get();
  if (component.empty() || component == "GameObject") {
    // Runs only when no component is named; the first live component with the method takes the
    // call and ends the search.
    for (size_t i = 0; component.empty() && i < go->components().size(); ++i) {
      Component* c = go->components()[i].get();
      if (!c->IsAlive() || !c->typeInfo()) continue;
      if (const MethodInfo* m = c->typeInfo()->FindMethod(method)) return m->Call(c, a);
    }
    if (method == "SetActive") {
      const bool* b = std::get_if<bool>(&a);
      const int* n = std::get_if<int>(&a);
      // A bool is used as it is and an int counts as true unless 0; an argument of another type, a
      // float included, deactivates the object.
      return go->SetActive(b ? *b : n ? *n != 0 : false);
    }
    return ReportOnce("no component of " + go->name() + " has this method");
  }
  Component* c = go->GetComponentByTypeName(component);
  if (!c) return ReportOnce(go->name() + " has no " + component);
  const MethodInfo* m = c->typeInfo() ? c->typeInfo()->FindMethod(method) : nullptr;
  if (!m) return ReportOnce(component + " has no such method");
  m->Call(c, a);
}

}  // namespace tv
