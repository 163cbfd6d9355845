/*
 * Decides when a guide step may show and stores how far each guide has got. Progress lives under
 * the guide's key: no entry (read as -2) means not started, -1 started, 0 and up the next step,
 * and the step count or more finished. OnStart opens a guide, the Check methods show a step
 * through the screen controller, and OnEnd hides it and advances the progress. isInGuilding is
 * shared by all guides, so one step shows at a time.
 */
#include "meta/UIGuildNotify.h"

#include "core/store/PlayerPrefsDict.h"
#include "decoration/DataBase.h"
#include "engine/core/GameObject.h"
#include "ui/framework/UIScreenController.h"

namespace {

engine::Ref<UIGuildNotify> registered;

}  // namespace

UIGuildNotify* UIGuildNotify::Instance() {
    if (!registered) registered = engine::Object::FindObjectOfType<UIGuildNotify>(true);
    return registered.Get();
}

void UIGuildNotify::Awake() {
    // The first instance to register stays; a later one does not replace it.
    if (!registered) registered = this;
}

const Guild* UIGuildNotify::Find(Type type, int guildID) const {
    // Any type other than Start and Once falls to the recycle list.
    const std::vector<Guild>& list = type == Type::Start ? start : type == Type::Once ? once : recycle;
    if (guildID < 0 || guildID >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(guildID)];
}

Guild* UIGuildNotify::FindMutable(Type type, int guildID) {
    // The cast is valid because this method is not const, so the lists Find points into are not
    // const here.
    return const_cast<Guild*>(Find(type, guildID));
}

void UIGuildNotify::SetTarget(Type type, int guildID, int dataIndex, engine::Transform* target) {
    Guild* guild = FindMutable(type, guildID);
    if (guild == nullptr || dataIndex < 0 || dataIndex >= static_cast<int>(guild->datas.size())) return;
    // A finished guide takes no new targets.
    if (IsFinished(type, guildID)) return;
    guild->datas[static_cast<size_t>(dataIndex)].target = target;
}

void UIGuildNotify::ShowStep(int guildID, int step) {
    if (UIScreenController* ui = UIScreenController::Instance()) ui->SetGuild(true, guildID, step);
    isInGuilding = true;
}

bool UIGuildNotify::Check_Start(int guildID, int index) {
    if (!isActive || isInGuilding) return false;
    const Guild* guild = Find(Type::Start, guildID);
    if (guild == nullptr || guild->key.empty()) return false;
    int progress = PlayerPrefsDict::GetInt(guild->key, -2);
    // The cast keeps the comparison signed; against an unsigned size, -1 would turn into a huge
    // number and a started guide would look finished.
    if (progress == -2 || progress >= static_cast<int>(guild->datas.size())) return false;
    if (guildID == 1) {
        // Guide 1 leaves -1 only while no furniture of category 1000 is purchased. Step 1 may also
        // trigger this, but it then fails the index check below, as progress has just become 0.
        if ((index == 0 || index == 1) && progress == -1 &&
            !Cultivate::DataBase::Instance().HasFurnitureCatecogyPurchased(1000)) {
            progress = 0;
            PlayerPrefsDict::SetInt(guild->key, 0);
        }
    } else if (progress == -1 && index == 0) {
        // Only the local value moves here; the store keeps -1 until OnEnd, so an interrupted first
        // step can show again.
        progress = 0;
    }
    if (index != progress) return false;
    ShowStep(guildID, index);
    return true;
}

bool UIGuildNotify::Check_Once(int guildID, int dataID) {
    if (!isActive) return false;
    const Guild* guild = Find(Type::Once, guildID);
    if (guild == nullptr || guild->key.empty()) return false;
    const int progress = PlayerPrefsDict::GetInt(guild->key, -2);
    if (progress == -2 || progress >= static_cast<int>(guild->datas.size())) return false;
    // Later steps than the stored one are accepted, unlike in Check_Start: with progress 1, step 0
    // is refused while 1 and 2 pass.
    if (dataID < (progress == -1 ? 0 : progress)) return false;
    // While another step is on show nothing new appears, yet the result is still true: it says the
    // step is due, not that it was shown.
    if (!isInGuilding) ShowStep(guildID, dataID);
    return true;
}

void UIGuildNotify::OnStart(Type type, int guildID) {
    const Guild* guild = Find(type, guildID);
    if (guild == nullptr || guild->key.empty()) return;
    // Written only when no entry exists, so a repeated call cannot set a guide back.
    if (PlayerPrefsDict::GetInt(guild->key, -2) == -2) PlayerPrefsDict::SetInt(guild->key, -1);
}

void UIGuildNotify::OnEnd(Type type, int guildID, int dataID) {
    const Guild* guild = Find(type, guildID);
    if (guild == nullptr || guild->key.empty()) return;
    Cancel();
    // Progress only grows: in a three-step guide, ending step 2 stores 3, which counts as
    // finished, and ending step 0 again changes nothing.
    if (PlayerPrefsDict::GetInt(guild->key, -2) < dataID + 1) PlayerPrefsDict::SetInt(guild->key, dataID + 1);
}

void UIGuildNotify::Cancel() {
    if (!isInGuilding) return;
    if (UIScreenController* ui = UIScreenController::Instance()) ui->SetGuild(false, 0, 0);
    isInGuilding = false;
}

bool UIGuildNotify::IsStart(Type type, int guildID) const {
    const Guild* guild = Find(type, guildID);
    // An unknown guide or one without a key counts as started, and as finished in IsFinished, so
    // nobody waits for it.
    if (guild == nullptr || guild->key.empty()) return true;
    return PlayerPrefsDict::GetInt(guild->key, -2) != -2;
}

bool UIGuildNotify::IsFinished(Type type, int guildID) const {
    const Guild* guild = Find(type, guildID);
    if (guild == nullptr || guild->key.empty()) return true;
    return PlayerPrefsDict::GetInt(guild->key, -2) >= static_cast<int>(guild->datas.size());
}
