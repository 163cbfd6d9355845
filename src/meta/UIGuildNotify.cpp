#include "meta/UIGuildNotify.h"

#include "core/store/PlayerPrefsDict.h"
#include "engine/core/GameObject.h"

namespace {

engine::Ref<UIGuildNotify> registered;

}  // namespace

UIGuildNotify* UIGuildNotify::Instance() {
    if (!registered) registered = engine::Object::FindObjectOfType<UIGuildNotify>(true);
    return registered.Get();
}

void UIGuildNotify::Awake() {
    if (!registered) registered = this;
}

const Guild* UIGuildNotify::Find(Type type, int guildID) const {
    const std::vector<Guild>& list = type == Type::Start ? start : type == Type::Once ? once : recycle;
    if (guildID < 0 || guildID >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(guildID)];
}

void UIGuildNotify::OnStart(Type type, int guildID) {
    const Guild* guild = Find(type, guildID);
    if (guild == nullptr || guild->key.empty()) return;
    if (PlayerPrefsDict::GetInt(guild->key, -2) == -2) PlayerPrefsDict::SetInt(guild->key, -1);
}

void UIGuildNotify::OnEnd(Type type, int guildID, int dataID) {
    const Guild* guild = Find(type, guildID);
    if (guild == nullptr || guild->key.empty()) return;
    Cancel();
    if (PlayerPrefsDict::GetInt(guild->key, -2) < dataID + 1) PlayerPrefsDict::SetInt(guild->key, dataID + 1);
}

void UIGuildNotify::Cancel() {
    // The overlay that shows a step does not exist yet; only the flag is taken down.
    isInGuilding = false;
}

bool UIGuildNotify::IsStart(Type type, int guildID) const {
    const Guild* guild = Find(type, guildID);
    if (guild == nullptr || guild->key.empty()) return true;
    return PlayerPrefsDict::GetInt(guild->key, -2) != -2;
}

bool UIGuildNotify::IsFinished(Type type, int guildID) const {
    const Guild* guild = Find(type, guildID);
    if (guild == nullptr || guild->key.empty()) return true;
    return PlayerPrefsDict::GetInt(guild->key, -2) >= static_cast<int>(guild->datas.size());
}
