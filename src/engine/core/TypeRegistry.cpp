#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <memory>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/RecycledAllocator.h"
#include "engine/core/SceneOrder.h"

namespace engine::detail {

namespace {

// The live components of one exact class. A class is tested against a query only once it has a
// component to test (a dynamic_cast needs an object), so a list with members has been tested
// against every query made so far; an empty one catches up when its first member comes.
struct Bucket {
    std::vector<Component*, RecycledAllocator<Component*>>
        members;                    // recycled: a new peak mid-run takes no heap
    std::vector<uint32_t> queries;  // the queries this class answers
    size_t tested = 0;              // the queries made before this many were tested
};

struct Registry {
    // Keyed by the class's type record; were one class to have two records (a copy in each shared
    // library), it would have two lists, each tested on its own, and finds still see both.
    std::unordered_map<const std::type_info*, uint32_t> byType;
    std::vector<Bucket> buckets;
    std::vector<std::unique_ptr<TypeQuery>> queries;
};

// Never destroyed: components freed by other statics' destructors at exit still unlist themselves.
Registry& R() {
    static Registry& registry = *new Registry;
    return registry;
}

void Link(Registry& r, uint32_t bucket, uint32_t query) {
    r.buckets[bucket].queries.push_back(query);
    r.queries[query]->buckets.push_back(bucket);
}

bool Found(const Component* c, bool includeInactive) {
    return !c->IsDestroyPending() && c->gameObject() != nullptr &&
           SceneOrder::Reached(c->gameObject(), !includeInactive, true);
}

}  // namespace

void TypeRegistry::Add(Component* c) {
    if (c->listedIn_ != 0) return;
    Registry& r = R();
    const std::type_info* type = &typeid(*c);
    auto [it, made] = r.byType.try_emplace(type, static_cast<uint32_t>(r.buckets.size()));
    if (made) r.buckets.emplace_back();
    const uint32_t id = it->second;
    for (size_t q = r.buckets[id].tested; q < r.queries.size(); ++q)
        if (r.queries[q]->matches(c)) Link(r, id, static_cast<uint32_t>(q));
    Bucket& bucket = r.buckets[id];
    bucket.tested = r.queries.size();
    c->listedIn_ = id + 1;
    c->listedAt_ = static_cast<uint32_t>(bucket.members.size());
    bucket.members.push_back(c);
    for (uint32_t q : bucket.queries)
        ++r.queries[q]->live;
}

void TypeRegistry::Remove(Component* c) {
    if (c->listedIn_ == 0) return;
    Registry& r = R();
    Bucket& bucket = r.buckets[c->listedIn_ - 1];
    Component* last = bucket.members.back();
    bucket.members[c->listedAt_] = last;
    last->listedAt_ = c->listedAt_;
    bucket.members.pop_back();
    c->listedIn_ = 0;
    for (uint32_t q : bucket.queries)
        --r.queries[q]->live;
}

TypeQuery& TypeRegistry::NewQuery(bool (*matches)(const Component*)) {
    Registry& r = R();
    const auto id = static_cast<uint32_t>(r.queries.size());
    r.queries.push_back(std::make_unique<TypeQuery>());
    TypeQuery& query = *r.queries.back();
    query.matches = matches;
    for (uint32_t b = 0; b < r.buckets.size(); ++b) {
        Bucket& bucket = r.buckets[b];
        if (bucket.members.empty()) continue;  // tested when its first member comes
        if (matches(bucket.members.front())) {
            Link(r, b, id);
            query.live += static_cast<int>(bucket.members.size());
        }
        bucket.tested = r.queries.size();
    }
    return query;
}

Component* TypeRegistry::First(const TypeQuery& query, bool includeInactive) {
    Registry& r = R();
    Component* best = nullptr;
    for (uint32_t b : query.buckets) {
        for (Component* c : r.buckets[b].members) {
            if (!Found(c, includeInactive)) continue;
            if (best == nullptr || SceneOrder::Before(c, best)) best = c;
        }
    }
    return best;
}

void TypeRegistry::All(const TypeQuery& query, bool includeInactive, std::vector<Component*>& out) {
    Registry& r = R();
    out.clear();
    for (uint32_t b : query.buckets)
        for (Component* c : r.buckets[b].members)
            if (Found(c, includeInactive)) out.push_back(c);
    std::sort(out.begin(), out.end(),
              [](const Component* a, const Component* b) { return SceneOrder::Before(a, b); });
}

}  // namespace engine::detail
