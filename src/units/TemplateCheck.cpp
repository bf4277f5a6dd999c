/*
 * Answers from a template's component plan, before an object is made, whether a caller can use it,
 * and keeps a run-long set of the complaints already logged.
 */
#include "units/TemplateCheck.h"

#include <set>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"

namespace tv {

bool TemplateCheck::Carries(const Template* tmpl, std::string_view path, std::type_index type, std::string_view what,
                            std::string_view role) {
  if (tmpl) {
    // A type unknown to the registry leaves this null, and the check then fails as if the
    // component were absent.
    const TypeInfo* wanted = TypeRegistry::Find(type);
    for (const TemplateNode::ComponentPlan& plan : tmpl->root.components)
      if (plan.type && wanted && plan.type->IsA(wanted)) return true;
  }
  static std::set<std::string> reported;
  // Role and component are part of the key, so one bad path can warn twice: once for "Arrow" and
  // once for "physics body".
  const std::string key = std::string(role) + "|" + std::string(path) + "|" + std::string(what);
  if (reported.insert(key).second)
    Debug::LogWarning(std::string(role) + (tmpl ? ": template '" + std::string(path) + "' has no " + std::string(what)
                                                : ": no template '" + std::string(path) + "'"));
  return false;
}

}  // namespace tv
