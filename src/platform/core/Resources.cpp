/*
 * Turns JSON templates into live game objects in three stages: merged JSON trees, compiled node
 * plans, and clones. LoadMerged reads a file and MergeOwn folds in its base and, through Expand,
 * the templates its children name, which leads back into LoadMerged. CompileInto then checks the
 * merged tree once and records which fields to set, and BuildNode replays that plan for each
 * clone. All loads share one cache, whose chain and loading set stop recursion. Field plans point
 * into the JSON they were compiled from, so that JSON has to stay alive and in place as long as
 * the plans do.
 */
#include "platform/core/Resources.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Saturating.h"

namespace tv {

using nlohmann::json;

/// The loader's access to the lifecycle flags of objects it is still building.
struct LoaderAccess {
  // Sets the lifecycle flags directly instead of going through activation. The parent must already
  // be final, because activeInHierarchy is worked out here once: an active node under an inactive
  // parent gets false. The local pose is written after SetParent, so the node's values are what
  // remains.
  static GameObject* NewLoadingObject(const TemplateNode& node, Transform* parent) {
    GameObject* go = GameObject::Create(node.name, nullptr);
    go->loading_ = true;
    go->SetTag(node.tag);
    go->layer_ = node.layer;
    go->activeSelf_ = node.active;
    go->keepAlive_ = node.keepAlive;
    if (parent) go->transform()->SetParent(parent, false);
    go->activeInHierarchy_ = node.active && (!parent || parent->gameObject()->activeInHierarchy());
    Transform* t = go->transform();
    t->SetLocalPosition(node.position);
    t->SetLocalRotation(node.rotation);
    t->SetLocalScale(node.scale);
    return go;
  }
  static void SetEnabledQuietly(Component* c, bool enabled) { c->enabled_ = enabled; }
};

namespace {
// An override entry that asks to drop what it matches: "remove": true (anything else keeps it).
bool IsRemoval(const json& entry) {
  if (!entry.is_object()) return false;
  auto it = entry.find("remove");
  // The boolean test comes first because get<bool> throws on another JSON type; "remove": 1
  // therefore counts as no removal.
  return it != entry.end() && it->is_boolean() && it->get<bool>();
}
}  // namespace

void MergeObjectJson(json& base, const json& overrides) {
  // Anything that is not a pair of objects cannot be merged key by key, so the override wins
  // whole.
  if (!base.is_object() || !overrides.is_object()) {
    base = overrides;
    return;
  }
  for (auto it = overrides.begin(); it != overrides.end(); ++it) {
    const std::string& key = it.key();
    if (key == "components" && it->is_array() && base.contains(key) && base[key].is_array()) {
      json& list = base[key];
      // Each base component can be taken by one override entry only. With base [A, B, A] and
      // overrides [A, A], the first override lands on index 0 and the second on index 2.
      std::vector<bool> matched(list.size(), false);
      for (const json& entry : *it) {
        // Without a "type" the pointer stays null, the search below never runs and the entry is
        // appended.
        const json* type = entry.is_object() && entry.contains("type") ? &entry["type"] : nullptr;
        size_t found = list.size();
        for (size_t i = 0; type && i < list.size(); ++i)
          if (!matched[i] && list[i].is_object() && list[i].value("type", json()) == *type) {
            found = i;
            break;
          }
        if (found == list.size()) {
          // The flag list grows with the component list to keep the indices aligned. Marking the
          // new entry as matched stops a later override of the same type from merging into it.
          if (!IsRemoval(entry)) list.push_back(entry), matched.push_back(true);
          continue;
        }
        matched[found] = true;
        if (IsRemoval(entry))
          list[found] = json();  // dropped below
        else if (entry.is_object())
          for (auto f = entry.begin(); f != entry.end(); ++f) list[found][f.key()] = *f;
      }
      // Removed entries were only blanked to null during the loop, so the indices still fitted the
      // matched flags; they are squeezed out here in one pass.
      json kept = json::array();
      for (auto& e : list)
        if (!e.is_null()) kept.push_back(std::move(e));
      list = std::move(kept);
    } else if (key == "children" && it->is_array() && base.contains(key) && base[key].is_array()) {
      json& list = base[key];
      for (const json& child : *it) {
        // Children carry no matched flags: overrides that share a name all go to the first child
        // of that name, including one appended earlier in this loop.
        const json* name = child.is_object() && child.contains("name") ? &child["name"] : nullptr;
        bool merged = false;
        for (auto& existing : list)
          if (name && existing.is_object() && existing.value("name", json()) == *name) {
            if (IsRemoval(child))
              existing = json();
            else
              MergeObjectJson(existing, child);
            merged = true;
            break;
          }
        if (!merged && !IsRemoval(child)) list.push_back(child);
      }
      json kept = json::array();
      for (auto& e : list)
        if (!e.is_null()) kept.push_back(std::move(e));
      list = std::move(kept);
    } else {
      base[key] = *it;
    }
  }
}

namespace {

// A template with its bases and the templates of its children merged in, and the size of the resulting tree.
struct Merged {
  json tree;       // null: missing or malformed
  int height = 0;  // levels of objects, 1 for a lone object
  size_t objects = 0;
};

struct Cache {
  std::map<std::string, std::shared_ptr<Template>, std::less<>> templates;  // null: missing or malformed
  // Callers keep pointers to these entries while nested loads insert more, which works because
  // std::map never moves its elements.
  std::map<std::string, Merged, std::less<>> merged;
  std::vector<std::string> chain;               // templates being merged, outermost first
  std::set<std::string, std::less<>> loading;  // guards self-references through template fields
};
Cache& cache() {
  static Cache c;
  return c;
}

std::string TemplateFile(std::string_view path) { return "resources/" + std::string(path) + ".json"; }

// Height and object count of an expanded object tree (children beyond the nesting bound were cut at expansion).
void Measure(const json& node, int depth, Merged& out) {
  // Adds to `out` rather than resetting it, so the caller passes a fresh Merged. A root with two
  // children, one of which has a child of its own, gives 4 objects and height 3.
  if (!node.is_object()) return;
  ++out.objects;
  out.height = std::max(out.height, depth);
  auto it = node.find("children");
  if (it != node.end() && it->is_array())
    for (const json& child : *it) Measure(child, depth + 1, out);
}

// Declared ahead because the three functions are mutually recursive: LoadMerged calls MergeOwn,
// which calls Expand, which calls LoadMerged for each template it meets.
const Merged* LoadMerged(std::string_view path, const std::string& referrer);
Merged MergeOwn(std::optional<json> raw, const std::string& file);

// Expands `node` (at nesting level `depth`, 1 for a file's root) and its children; see ExpandTemplates.
void Expand(json& node, const std::string& file, const std::string& where, int depth) {
  if (!node.is_object()) return;
  if (node.contains("template")) {
    const json& ref = node["template"];
    const std::string at = file + ": " + where + "/template";
    if (!ref.is_string()) {
      Debug::LogError(at + ": expected a template path");
      node.erase("template");
    } else if (const Merged* tmpl = LoadMerged(ref.get<std::string>(), at)) {
      // The template's root takes this node's own level, hence the minus one. At depth 60 a
      // template of height 5 reaches 59 + 5 = 64 and fits; height 6 reaches 65 and is refused.
      if (depth - 1 + tmpl->height > kMaxObjectNesting) {
        Debug::LogError(at + ": objects would nest deeper than " + std::to_string(kMaxObjectNesting) + " levels");
        // Only the reference goes; the node stays as an ordinary object with the keys it had
        // itself.
        node.erase("template");
      } else {
        // Works on a copy, since the cached tree serves every other user of this template.
        json combined = tmpl->tree;
        json overrides = std::move(node);
        // Must go before the merge, or the path would be copied back into the expanded node.
        overrides.erase("template");
        MergeObjectJson(combined, overrides);
        node = std::move(combined);
      }
    } else {
      node.erase("template");
    }
  }
  // Looked up only now, because the merge above may have replaced the whole node. The template's
  // own children are already expanded; the walk is for those the overrides brought in.
  auto children = node.find("children");
  if (children == node.end() || !children->is_array()) return;
  if (depth >= kMaxObjectNesting && !children->empty()) {
    Debug::LogError(file + ": " + where + "/children: objects nest deeper than " + std::to_string(kMaxObjectNesting) +
                    " levels; the children are left out");
    node.erase(children);
    return;
  }
  for (size_t i = 0; i < children->size(); ++i)
    Expand((*children)[i], file, where + "/children/" + std::to_string(i), depth + 1);
}

// For a chain of A, B and a last path A this gives "A -> B -> A".
std::string ChainText(const std::vector<std::string>& chain, std::string_view last) {
  std::string text;
  for (const auto& p : chain) text += p + " -> ";
  return text + std::string(last);
}

// The merged template at `path`, or null after a log line. `referrer` ("file: /where/template", empty at the top)
// names who asked, for errors that belong to the reference rather than to the file.
const Merged* LoadMerged(std::string_view path, const std::string& referrer) {
  auto& c = cache();
  // A remembered failure returns null here without logging again.
  if (auto it = c.merged.find(path); it != c.merged.end()) return it->second.tree.is_null() ? nullptr : &it->second;
  const std::string file = TemplateFile(path);
  const std::string from = referrer.empty() ? file : referrer;
  if (std::find(c.chain.begin(), c.chain.end(), path) != c.chain.end()) {
    Debug::LogError(from + ": template '" + std::string(path) + "' contains itself (" + ChainText(c.chain, path) + ")");
    // Nothing is cached for a loop. The path is still being merged further out, and since emplace
    // keeps an existing entry, a null stored here would block the real result.
    return nullptr;
  }
  if (static_cast<int>(c.chain.size()) >= kMaxObjectNesting) {
    Debug::LogError(from + ": templates nest deeper than " + std::to_string(kMaxObjectNesting) + " levels (" +
                    ChainText(c.chain, path) + ")");
    return nullptr;
  }
  // The path stays on the chain while its base and child templates load, which is how a reference
  // back to it is recognised.
  c.chain.push_back(std::string(path));
  Merged result = MergeOwn(Assets::LoadJson(file), file);
  c.chain.pop_back();
  auto [it, _] = c.merged.emplace(std::string(path), std::move(result));
  return it->second.tree.is_null() ? nullptr : &it->second;
}

// A template's own JSON (`raw`, read from `file`) with its base and its children's templates merged in.
Merged MergeOwn(std::optional<json> raw, const std::string& file) {
  Merged result;
  try {
    // A missing `raw` is not logged here; it simply leaves the tree null, which callers treat as
    // unavailable.
    if (raw && !raw->is_object()) Debug::LogError(file + ": /: a template must be a JSON object");
    if (raw && raw->is_object()) {
      json own = std::move(*raw);
      if (auto b = own.find("base"); b != own.end()) {
        if (!b->is_string()) {
          Debug::LogError(file + ": /base: expected a template path");
        } else if (const Merged* base = LoadMerged(b->get<std::string>(), file + ": /base")) {
          json combined = base->tree;
          // Removed before merging so that the base's path does not end up in the combined tree.
          own.erase("base");
          MergeObjectJson(combined, own);
          own = std::move(combined);
        } else {
          // The load goes on with the template's own keys alone.
          Debug::LogError(file + ": /base: base template '" + b->get<std::string>() + "' is unavailable");
        }
        own.erase("base");
      }
      // Runs after the base is merged in. The base's tree is already expanded, so this file's
      // children could match by name objects that came from templates used by the base.
      Expand(own, file, "", 1);
      Measure(own, 1, result);
      // Counted after expansion, when every copy is present. If each template holds two copies of
      // the next, sixteen of them make 65535 objects and pass, while a seventeenth makes 131071
      // and leaves the tree null.
      if (result.objects > kMaxTemplateObjects)
        Debug::LogError(file + ": /: the template makes " + std::to_string(result.objects) + " objects, more than " +
                        std::to_string(kMaxTemplateObjects));
      else
        result.tree = std::move(own);
    }
  } catch (const std::exception& e) {  // nothing in a data file may stop the game
    Debug::LogError(file + ": " + e.what());
    // Drops any counts or tree already filled in, so a failure looks the same as a missing file.
    result = Merged{};
  }
  return result;
}

// Appends the key to ctx.where and does not take it off again; the caller resets the location
// afterwards. The vector starts as the fallback, so whatever ReadFloats leaves unwritten keeps it.
glm::vec3 ReadVec3(const json& node, const char* key, glm::vec3 fallback, LoadContext& ctx) {
  if (!node.contains(key)) return fallback;
  glm::vec3 v = fallback;
  ctx.where += std::string("/") + key;
  detail::ReadFloats(node[key], &v.x, 3, ctx);
  return v;
}

// Problems are logged and the affected value keeps its default, so one bad entry does not stop the
// rest. ctx.where is rewritten before each read and put back at the end, which the recursion over
// children relies on.
void CompileInto(TemplateNode& out, const json& node, LoadContext& ctx) {
  const std::string where = ctx.where;
  if (!node.is_object()) {
    ctx.Error("an object entry must be a JSON object");
    return;
  }
  // "template", "comment" and "remove" are accepted but set nothing here; templates are expected
  // to be expanded before compiling.
  static const std::set<std::string, std::less<>> known = {"name",  "tag",   "layer",      "active", "keepAlive",
                                                           "position", "rotation", "scale", "components", "children",
                                                           "template", "comment", "remove"};
  for (auto it = node.begin(); it != node.end(); ++it)
    if (!known.count(it.key())) {
      ctx.where = where + "/" + it.key();
      ctx.Error("unknown key '" + it.key() + "'");
    }
  auto str = [&](const char* key, std::string& dst) {
    if (!node.contains(key)) return;
    ctx.where = where + "/" + key;
    FieldCodec<std::string>::Read(node[key], dst, ctx);
  };
  str("name", out.name);
  str("tag", out.tag);
  // Only the type is checked; the removal itself happens in MergeObjectJson.
  if (auto it = node.find("remove"); it != node.end() && !it->is_boolean()) {  // an override's "drop this" mark
    ctx.where = where + "/remove";
    ctx.Error("expected true or false");
  }
  if (node.contains("layer")) {
    ctx.where = where + "/layer";
    FieldCodec<int>::Read(node["layer"], out.layer, ctx);
  }
  if (node.contains("active")) {
    ctx.where = where + "/active";
    FieldCodec<bool>::Read(node["active"], out.active, ctx);
  }
  if (node.contains("keepAlive")) {
    ctx.where = where + "/keepAlive";
    FieldCodec<bool>::Read(node["keepAlive"], out.keepAlive, ctx);
  }
  ctx.where = where;
  out.position = ReadVec3(node, "position", out.position, ctx);
  ctx.where = where;
  if (node.contains("rotation")) {
    ctx.where = where + "/rotation";
    FieldCodec<glm::quat>::Read(node["rotation"], out.rotation, ctx);
  }
  ctx.where = where;
  out.scale = ReadVec3(node, "scale", out.scale, ctx);

  if (node.contains("components")) {
    const json& list = node["components"];
    if (!list.is_array()) {
      ctx.where = where + "/components";
      ctx.Error("expected a list of components");
    }
    // The array test is repeated in the condition because a non-array can still report a size, and
    // indexing it by number would throw.
    for (size_t i = 0; list.is_array() && i < list.size(); ++i) {
      const std::string cwhere = where + "/components/" + std::to_string(i);
      ctx.where = cwhere;
      const json& entry = list[i];
      if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
        ctx.Error("a component needs a \"type\"");
        continue;
      }
      const std::string typeName = entry["type"].get<std::string>();
      const TypeInfo* type = TypeRegistry::Find(typeName);
      // Transform is refused because each object already has one, and its pose comes from the
      // node's position, rotation and scale.
      if (!type || !type->create || typeName == "Transform") {
        ctx.Error("unknown component type '" + typeName + "'");
        continue;
      }
      TemplateNode::ComponentPlan plan{type, true, {}};
      // A scratch instance checks every value once, so that clones read their fields silently.
      std::unique_ptr<Component> scratch = type->create();
      // A separate context keeps the trial reads apart. Fixups they queue are discarded with it,
      // since they could refer to the scratch component, which dies at the end of this pass.
      LoadContext dry = ctx;
      dry.fixups.clear();
      dry.errors = 0;
      for (auto f = entry.begin(); f != entry.end(); ++f) {
        const std::string& key = f.key();
        if (key == "type") continue;
        dry.where = ctx.where = cwhere + "/" + key;
        // Belongs to the plan rather than to the type's fields, so that BuildNode can set it
        // before attaching the component.
        if (key == "enabled") {
          FieldCodec<bool>::Read(*f, plan.enabled, ctx);
          continue;
        }
        const FieldInfo* field = type->FindField(key);
        if (!field) {
          ctx.Error("unknown field '" + key + "' on " + typeName);
          continue;
        }
        int before = dry.errors;
        bool ok = field->read(scratch.get(), *f, dry);
        // A field joins the plan only if its read succeeded and logged no error. The plan stores
        // the address of the value inside `node`, not a copy.
        if (ok && dry.errors == before) plan.fields.push_back({field, &*f, ctx.where});
      }
      // The trial count started at zero, so errors already in ctx are not added twice.
      ctx.errors = SaturatingAdd(ctx.errors, dry.errors);
      out.components.push_back(std::move(plan));
    }
  }
  if (node.contains("children")) {
    const json& list = node["children"];
    if (!list.is_array()) {
      ctx.where = where + "/children";
      ctx.Error("expected a list of children");
    }
    for (size_t i = 0; list.is_array() && i < list.size(); ++i) {
      ctx.where = where + "/children/" + std::to_string(i);
      TemplateNode child;
      CompileInto(child, list[i], ctx);
      out.children.push_back(std::move(child));
    }
  }
  ctx.where = where;
}

}  // namespace

void ExpandTemplates(json& node, const std::string& file, const std::string& where, int depth) {
  // Expand counts the node's own level from 1, while callers give the parent's: a scene root
  // passes 0 and becomes level 1.
  Expand(node, file, where, depth + 1);
}

TemplateNode CompileNode(const json& node, const std::string& file, const std::string& where) {
  LoadContext ctx;
  ctx.file = file;
  ctx.where = where;
  TemplateNode out;
  CompileInto(out, node, ctx);
  return out;
}

// Builds parents before children, since a child's active state is taken from its parent. The same
// ctx goes through the whole tree and gathers the fixups, which the caller must run once
// everything exists.
GameObject* BuildNode(const TemplateNode& node, Transform* parent, LoadContext& ctx) {
  GameObject* go = LoaderAccess::NewLoadingObject(node, parent);
  for (const auto& plan : node.components) {
    std::unique_ptr<Component> c = plan.type->create();
    LoaderAccess::SetEnabledQuietly(c.get(), plan.enabled);
    // Ownership passes to the object here; the returned pointer is used to fill in the fields.
    Component* raw = go->Attach(std::move(c), plan.type, false);
    for (const auto& f : plan.fields) {
      ctx.where = f.where;
      // The result is ignored because CompileInto has already tried this value on a scratch
      // instance.
      f.field->read(raw, *f.value, ctx);
    }
  }
  for (const auto& child : node.children) BuildNode(child, go->transform(), ctx);
  return go;
}

// The pointer leads into the cache, so it ends with ClearCache or with an UnloadUnusedAssets that
// drops the entry.
const json* Resources::LoadTemplateJson(std::string_view path) {
  const Merged* m = LoadMerged(path, {});
  return m ? &m->tree : nullptr;
}

// The temporary shared pointer is gone on return; the template lives on through the cache's own
// reference.
const Template* Resources::LoadTemplate(std::string_view path) { return ShareTemplate(path).get(); }

namespace {
std::shared_ptr<Template> CompileTemplate(std::string_view path, json tree) {
  auto t = std::make_shared<Template>();
  t->path = std::string(path);
  t->file = TemplateFile(path);
  // The tree must be in its final place before compiling, because the plans point into t->json.
  // For the same reason a copied Template would still refer to the JSON of the first.
  t->json = std::move(tree);
  try {
    t->root = CompileNode(t->json, t->file, "");
  } catch (const std::exception& e) {  // nothing in a data file may stop the game
    Debug::LogError(t->file + ": " + e.what());
    t.reset();
  }
  return t;
}
}  // namespace

std::shared_ptr<const Template> Resources::TemplateFromText(std::string_view path, std::string_view text) {
  const std::string file = TemplateFile(path);
  std::string error;
  std::optional<json> raw = JsonReader::Parse(text, file, error);
  if (!raw) Debug::LogError(error);
  auto& c = cache();
  c.chain.push_back(std::string(path));
  // A failed parse arrives as an empty `raw` and comes back with a null tree, giving null below.
  Merged merged = MergeOwn(std::move(raw), file);
  c.chain.pop_back();
  return merged.tree.is_null() ? nullptr : CompileTemplate(path, std::move(merged.tree));
}

// Answers from the cache first, null entries included. Otherwise the path is marked as loading
// while it compiles, since reading a field may ask for the same template again.
std::shared_ptr<const Template> Resources::ShareTemplate(std::string_view path) {
  auto& c = cache();
  if (auto it = c.templates.find(path); it != c.templates.end()) return it->second;
  if (c.loading.count(path)) return nullptr;  // referenced from its own fields while compiling: resolved on use
  c.loading.insert(std::string(path));
  const Merged* merged = LoadMerged(path, {});
  // The tree is copied so that the cached one remains for templates that derive from this one or
  // use it.
  std::shared_ptr<Template> t = merged ? CompileTemplate(path, merged->tree) : nullptr;
  // Goes through find because std::set::erase takes no string_view key before C++23.
  c.loading.erase(c.loading.find(path));
  // A null result is stored too, so a broken template is neither read nor reported on each
  // request.
  auto [it, _] = c.templates.emplace(std::string(path), std::move(t));
  return it->second;
}

// Leaves chain and loading alone, as they describe loads in progress. Templates held elsewhere
// survive, but the next load of such a path compiles a separate one.
void Resources::ClearCache() {
  auto& c = cache();
  c.templates.clear();
  c.merged.clear();
}

namespace {
struct Unloader {
  int order;
  std::function<size_t()> unload;
};
// A function-local static exists from its first use, so registering from static initialisers does
// not depend on their order across source files.
std::vector<Unloader>& unloaders() {
  static std::vector<Unloader> list;
  return list;
}
}  // namespace

int Resources::AddUnloader(int order, std::function<size_t()> unload) {
  auto& list = unloaders();
  list.push_back({order, std::move(unload)});
  // Sorting stably keeps unloaders of equal order in the sequence they were registered.
  std::stable_sort(list.begin(), list.end(), [](const Unloader& a, const Unloader& b) { return a.order < b.order; });
  // The count so far, not a handle; it gives a static initialiser a value to store.
  return static_cast<int>(list.size());
}

size_t Resources::UnloadUnusedAssets() {
  auto& c = cache();
  size_t dropped = 0;
  for (auto it = c.templates.begin(); it != c.templates.end();) {
    // Missing templates stay remembered (so they are not reported again); a loaded one the cache alone holds goes.
    if (it->second && it->second.use_count() == 1) {
      it = c.templates.erase(it);
      ++dropped;
    } else {
      ++it;
    }
  }
  // The merged JSON is only needed while templates compile: keep what the held templates came from, rebuild the rest.
  for (auto it = c.merged.begin(); it != c.merged.end();)
    it = c.templates.count(it->first) ? std::next(it) : c.merged.erase(it);
  // The total covers templates and what the unloaders report; merged trees erased above are not
  // counted.
  for (const Unloader& u : unloaders()) dropped += u.unload();
  return dropped;
}

namespace {
// The order matters: build the whole tree, place it, resolve references, then wake it. Returns
// null without a current engine as well as for a null template.
GameObject* Clone(const Template* tmpl, Transform* parent, const glm::vec3* pos, const glm::quat* rot) {
  if (!tmpl || !Engine::Current()) return nullptr;
  LoadContext ctx;
  ctx.file = tmpl->file;
  ctx.templateMode = true;
  GameObject* go = BuildNode(tmpl->root, parent, ctx);
  ctx.roots = {go};
  // Applied after the build, so a given world pose replaces the root pose stored in the template;
  // a null pointer keeps the stored one.
  if (pos) go->transform()->SetPosition(*pos);
  if (rot) go->transform()->SetRotation(*rot);
  ctx.quiet = tmpl->reported;  // reference errors are logged by the first clone only
  // References can point anywhere in the clone, so they wait until all its objects exist, and they
  // are resolved before RunAwake so that woken components find them set.
  for (auto& f : ctx.fixups) f();
  tmpl->reported = true;
  go->RunAwake();
  return go;
}
}  // namespace

GameObject* Instantiate(const Template* tmpl, Transform* parent) { return Clone(tmpl, parent, nullptr, nullptr); }
GameObject* Instantiate(const Template* tmpl, const glm::vec3& position, const glm::quat& rotation, Transform* parent) {
  return Clone(tmpl, parent, &position, &rotation);
}

// The Prefab shares ownership, which keeps UnloadUnusedAssets from dropping the template. For a
// missing one the pointer is null but the path is kept, and Instantiate then returns null.
Prefab LoadPrefab(std::string_view path) {
  std::shared_ptr<const Template> held = Resources::ShareTemplate(path);
  const Template* raw = held.get();
  return Prefab{raw, std::string(path), std::move(held)};
}

}  // namespace tv
