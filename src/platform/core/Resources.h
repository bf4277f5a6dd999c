#pragma once
// Templates (prefabs): JSON files under assets/resources/, loaded by resource path, cached, derivable from a base.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/FieldCodec.h"

namespace tv {

class GameObject;
class Transform;
struct TypeInfo;
struct FieldInfo;

/// One object of a template or scene, compiled once: types and fields looked up, bad entries dropped and logged.
struct TemplateNode {
  struct FieldPlan {
    const FieldInfo* field;
    const nlohmann::json* value;
    std::string where;
  };
  struct ComponentPlan {
    const TypeInfo* type;
    bool enabled = true;
    std::vector<FieldPlan> fields;
  };
  std::string name = "GameObject";
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  bool keepAlive = false;
  glm::vec3 position{0.f};
  glm::quat rotation{1.f, 0.f, 0.f, 0.f};
  glm::vec3 scale{1.f};
  std::vector<ComponentPlan> components;
  std::vector<TemplateNode> children;
};

struct Template {
  std::string path;  // resource path, "Units/Archer"
  std::string file;  // for error lines, "resources/Units/Archer.json"
  nlohmann::json json;  // merged with its bases
  TemplateNode root;
  mutable bool reported = false;  // reference errors are logged on the first clone only
};

/// Deepest nesting of objects in a scene or template, the objects of the templates it uses included. Deeper data
/// is a load error, so that loading never runs out of stack.
inline constexpr int kMaxObjectNesting = 64;
/// Most objects one template may make with the templates it uses: bounds what a chain of templates that each hold
/// several copies of the next can cost.
inline constexpr size_t kMaxTemplateObjects = 65536;

/// Merges `overrides` into `base`: plain keys replace; "components" match by "type" (in order), "children" by
/// "name", recursively; unmatched entries are appended; an override entry with "remove": true drops its match.
void MergeObjectJson(nlohmann::json& base, const nlohmann::json& overrides);

/// Replaces every node that names a "template" by that template merged with the node's overrides; `depth` is the
/// nesting level of the node's parent (0 for a scene's root object). A template that reaches itself (through
/// "base" or a child's "template"), or objects nested deeper than kMaxObjectNesting, are logged and left out.
void ExpandTemplates(nlohmann::json& node, const std::string& file, const std::string& where, int depth = 0);

/// Compiles one object node (and its children); `where` is its JSON location for error lines. The node's JSON must
/// outlive the result (field plans point into it).
TemplateNode CompileNode(const nlohmann::json& node, const std::string& file, const std::string& where);

/// Creates the objects of a compiled node under `parent` (fields set, references resolved, no lifecycle yet).
GameObject* BuildNode(const TemplateNode& node, Transform* parent, LoadContext& ctx);

struct Resources {
  /// The cached template at `path` (without ".json"), or null with a log line when missing or malformed. Valid
  /// until the next UnloadUnusedAssets unless a Prefab (or ShareTemplate) holds it.
  static const Template* LoadTemplate(std::string_view path);
  /// The same template, held: it stays cached while the result lives.
  static std::shared_ptr<const Template> ShareTemplate(std::string_view path);
  /// A template compiled from `text` (the contents its file would have), as if it were at resource `path`: its
  /// "base" and its children's templates are loaded from files as usual. Not cached; null with a log line naming
  /// "resources/PATH.json" and the place when the text is malformed.
  static std::shared_ptr<const Template> TemplateFromText(std::string_view path, std::string_view text);
  /// Template JSON with its bases merged in (for scene nodes that instance a template).
  static const nlohmann::json* LoadTemplateJson(std::string_view path);
  static void ClearCache();

  /// Drops the cached templates that no Prefab holds, then runs the other caches' unloaders (pictures, sounds),
  /// which drop what no live object uses. Returns how many entries went. Call between scenes, never while a raw
  /// template pointer is in use; a dropped asset is read again on its next use.
  static size_t UnloadUnusedAssets();
  /// Registers another cache's unloader (from a static initialiser); unloaders run in ascending `order` and
  /// return how many entries they dropped.
  static int AddUnloader(int order, std::function<size_t()> unload);
};

/// Clones a template at its own pose, or at a world position and rotation, under an optional parent.
/// Null when the template is null. The clone's Awake/OnEnable run before this returns; Start comes next frame.
GameObject* Instantiate(const Template* tmpl, Transform* parent = nullptr);
GameObject* Instantiate(const Template* tmpl, const glm::vec3& position, const glm::quat& rotation, Transform* parent = nullptr);
inline GameObject* Instantiate(const Prefab& p, Transform* parent = nullptr) { return Instantiate(p.tmpl, parent); }
inline GameObject* Instantiate(const Prefab& p, const glm::vec3& pos, const glm::quat& rot, Transform* parent = nullptr) {
  return Instantiate(p.tmpl, pos, rot, parent);
}

/// Loads the template at resource `path` (cached) and wraps it as a Prefab.
Prefab LoadPrefab(std::string_view path);

}  // namespace tv
