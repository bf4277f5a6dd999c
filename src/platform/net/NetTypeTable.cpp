/*
 * Collects the net declarations of each component type and merges them along the inheritance chain
 * on first request. NetMembers fills a type's own table through OwnNetTable; NetTableOf builds the
 * merged copy and caches it, so declarations must be complete before the first lookup.
 * NetSchemaHash reads the own tables, not the merged ones.
 */
#include "platform/net/NetTypeTable.h"

#include <map>
#include <memory>

namespace tv {

namespace {
// Own declarations per type, and the merged tables built from them on first use.
std::map<const TypeInfo*, NetTable>& own() {
  static std::map<const TypeInfo*, NetTable> m;
  return m;
}
std::map<const TypeInfo*, std::unique_ptr<NetTable>>& merged() {
  static std::map<const TypeInfo*, std::unique_ptr<NetTable>> m;
  return m;
}

// The closing 0xFF step marks the end of each string, so "ab" then "c" hashes differently from "a"
// then "bc".
uint32_t Fnv(uint32_t h, std::string_view s) {
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return (h ^ 0xFF) * 16777619u;
}
}  // namespace

namespace detail {
NetTable& OwnNetTable(const TypeInfo& type) { return own()[&type]; }
}  // namespace detail

int NetTable::FindMethod(std::string_view name) const {
  for (size_t i = 0; i < methods.size(); ++i)
    if (methods[i].name == name) return static_cast<int>(i);
  return -1;
}

const NetTable* NetTableOf(const TypeInfo* type) {
  if (!type) return nullptr;
  auto& cache = merged();
  if (auto it = cache.find(type); it != cache.end()) return it->second.get();
  std::vector<const TypeInfo*> chain;  // most derived first
  for (const TypeInfo* t = type; t; t = t->base()) chain.push_back(t);
  auto table = std::make_unique<NetTable>();
  bool any = false;
  // Walking the chain backwards puts base members first: if a base declares two methods, the
  // derived type's first method gets id 2.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    auto found = own().find(*it);
    if (found == own().end()) continue;
    any = true;
    table->methods.insert(table->methods.end(), found->second.methods.begin(), found->second.methods.end());
    table->syncs.insert(table->syncs.end(), found->second.syncs.begin(), found->second.syncs.end());
  }
  if (table->syncs.size() > 32) table->syncs.resize(32);  // one 32-bit mask
  // The raw pointer is taken before the move empties `table`. A null entry is cached too, so a
  // type without declarations is not walked again.
  NetTable* out = any ? table.get() : nullptr;
  cache[type] = any ? std::move(table) : nullptr;
  return out;
}

uint32_t NetSchemaHash() {
  // By type name, so that the hash does not depend on addresses.
  std::map<std::string, const TypeInfo*> byName;
  for (auto& [type, table] : own()) byName[type->name] = type;
  uint32_t h = 2166136261u;
  for (auto& [name, type] : byName) {
    const NetTable& t = own()[type];
    h = Fnv(h, name);
    for (auto& m : t.methods) {
      h = Fnv(h, m.name);
      h = Fnv(h, m.kind == NetCallKind::Command ? "C" : "R");
      for (NetType p : m.params) h = Fnv(h, NetTypeName(p));
    }
    for (auto& s : t.syncs) {
      h = Fnv(h, s.name);
      h = Fnv(h, NetTypeName(s.type));
    }
  }
  return h;
}

}  // namespace tv
