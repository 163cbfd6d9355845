#include "engine/core/NameIndex.h"

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/GameObject.h"

namespace engine::detail {

namespace {

struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// A name's list stays when its last object goes: pooled objects come back under the same names.
// Never destroyed: objects freed by other statics' destructors at exit still take themselves off.
using Index = std::unordered_map<std::string, NameList, NameHash, std::equal_to<>>;
Index& Lists() {
    static Index& lists = *new Index;
    return lists;
}

}  // namespace

void NameIndex::Add(GameObject* go) {
    if (go->nameList_ != nullptr) return;
    auto& lists = Lists();
    auto it = lists.find(std::string_view(go->name_));
    if (it == lists.end()) it = lists.emplace(go->name_, NameList{}).first;
    NameList& list = it->second;
    go->nameList_ = &list;
    go->nameAt_ = static_cast<uint32_t>(list.objects.size());
    list.objects.push_back(go);
}

void NameIndex::Remove(GameObject* go) {
    NameList* list = go->nameList_;
    if (list == nullptr) return;
    GameObject* last = list->objects.back();
    list->objects[go->nameAt_] = last;
    last->nameAt_ = go->nameAt_;
    list->objects.pop_back();
    go->nameList_ = nullptr;
}

const NameList* NameIndex::Named(std::string_view name) {
    const auto& lists = Lists();
    const auto it = lists.find(name);
    return it != lists.end() ? &it->second : nullptr;
}

}  // namespace engine::detail
