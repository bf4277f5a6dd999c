/*
 * Turns JSON values into field values during a load: number lists, colours, rotations, templates
 * and object references. A value of the wrong shape is reported through LoadContext::Error and the
 * reader returns false. Object references are not looked up while reading: FixupHandle queues a
 * closure in ctx.fixups, and that closure later calls ResolvePath. The closures hold the context
 * by reference, so it must outlive them.
 */
#include "platform/core/FieldCodec.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Saturating.h"

namespace tv {

void LoadContext::Error(std::string_view message) {
  errors = SaturatingAdd(errors, 1);
  if (quiet) return;
  Debug::LogError(file + ": " + (where.empty() ? std::string("/") : where) + ": " + std::string(message));
}

GameObject* LoadContext::ResolvePath(std::string_view path) const {
  if (templateMode) {
    if (roots.empty()) return nullptr;
    Transform* root = roots.front()->transform();
    Transform* t = root->Find(path);
    return t ? t->gameObject() : nullptr;
  }
  auto slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  // "Root/Child/Leaf" splits into "Root" and "Child/Leaf"; without a slash the rest is empty.
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (GameObject* r : roots) {
    // Several roots may share a name, so a root without the wanted child only moves the search on
    // to the next one.
    if (!r->IsAlive() || r->name() != head) continue;
    if (Transform* t = r->transform()->Find(rest)) return t->gameObject();
  }
  return nullptr;
}

namespace detail {

bool ReadFloats(const nlohmann::json& j, float* out, int n, LoadContext& ctx) {
  if (!j.is_array() || static_cast<int>(j.size()) != n) {
    ctx.Error("expected a list of " + std::to_string(n) + " numbers");
    return false;
  }
  assert(n <= 4);
  // Values are gathered here first, so `out` stays untouched when a later element is bad.
  float values[4];
  for (int i = 0; i < n; ++i) {
    std::optional<float> v = JsonReader::Float(j[i]);
    if (!v) {
      ctx.Error(j[i].is_number() ? "number out of range at index " + std::to_string(i)
                                 : "expected a list of " + std::to_string(n) + " numbers");
      return false;
    }
    values[i] = *v;
  }
  std::copy(values, values + n, out);
  return true;
}

bool ReadColor(const nlohmann::json& j, glm::vec4& out, LoadContext& ctx) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if (!s.empty() && s[0] == '#') s.erase(0, 1);
    unsigned value = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), value, 16);
    // The end check rejects text such as "ff80zz", where parsing stops early at the first non-hex
    // character.
    if (ec != std::errc() || p != s.data() + s.size() || (s.size() != 6 && s.size() != 8)) {
      ctx.Error("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
      return false;
    }
    // Six digits get an opaque alpha: "#ff8000" becomes 0xff8000ff, which unpacks to about (1,
    // 0.5, 0, 1).
    if (s.size() == 6) value = (value << 8) | 0xff;
    out = glm::vec4((value >> 24) & 0xff, (value >> 16) & 0xff, (value >> 8) & 0xff, value & 0xff) / 255.f;
    return true;
  }
  if (j.is_array() && j.size() == 3) {
    glm::vec3 rgb;
    if (!ReadFloats(j, &rgb.x, 3, ctx)) return false;
    out = glm::vec4(rgb, 1.f);
    return true;
  }
  return ReadFloats(j, &out.x, 4, ctx);
}

// `j` must already be known to be a string. The location is copied because ctx.where has moved on
// by the time the closure runs. Whatever `assign` writes to must keep its address until then.
void FixupHandle(const nlohmann::json& j, LoadContext& ctx, std::function<void(GameObject*)> assign) {
  std::string path = j.get<std::string>();
  std::string where = ctx.where;
  ctx.fixups.push_back([&ctx, path = std::move(path), where = std::move(where), assign = std::move(assign)] {
    // Errors of this fix-up (here or in `assign`) name the field it came from.
    const std::string saved = std::exchange(ctx.where, where);
    if (GameObject* go = ctx.ResolvePath(path))
      assign(go);
    else
      ctx.Error("no object at path '" + path + "'");
    ctx.where = saved;
  });
}

bool ReadPrefab(const nlohmann::json& j, Prefab& out, LoadContext& ctx) {
  if (j.is_null()) return out = {}, true;
  if (!j.is_string()) {
    ctx.Error("expected a template path");
    return false;
  }
  out.path = j.get<std::string>();
  // `hold` owns a share of the template and `tmpl` is only a raw view of it, so the two must be
  // set together.
  out.hold = Resources::ShareTemplate(out.path);
  out.tmpl = out.hold.get();
  return out.tmpl != nullptr;
}

}  // namespace detail

bool FieldCodec<glm::quat>::Read(const nlohmann::json& j, glm::quat& out, LoadContext& ctx) {
  if (j.is_array() && j.size() == 4) {
    glm::vec4 v;
    if (!detail::ReadFloats(j, &v.x, 4, ctx)) return false;
    // JSON order is x, y, z, w, while the glm constructor takes w first.
    out = glm::normalize(glm::quat(v.w, v.x, v.y, v.z));
    return true;
  }
  glm::vec3 e;
  if (!detail::ReadFloats(j, &e.x, 3, ctx)) return false;
  out = EulerToQuat(e);
  return true;
}

}  // namespace tv
