#pragma once
// What the units make from templates (projectiles, grenades, summoned units) must carry the components they drive.
// A template that lacks one is bad data: it is reported once, by its path, and nothing is made from it.
#include <string_view>
#include <typeindex>

namespace tv {

struct Template;

struct TemplateCheck {
  /// True when `tmpl` (loaded from `path`; null when there is none) has a component of `type`, or of a type
  /// derived from it, on its root object. Otherwise logs once per template, role and component:
  /// "<role>: template '<path>' has no <what>" (or "... no template '<path>'").
  static bool Carries(const Template* tmpl, std::string_view path, std::type_index type, std::string_view what,
                      std::string_view role);
};

}  // namespace tv
