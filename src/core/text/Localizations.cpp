/*
 * Keeps one live component as the access point to the scene's textures and finds them by name.
 * Awake claims the place and builds a map from texture name to position in the list; GetTexture
 * then goes from name to position to texture. The map is built once, so a lookup before Awake
 * finds nothing, and later changes to the list are not indexed.
 */
#include "core/text/Localizations.h"

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

// Set by Awake and cleared by OnDestroy, so Instance gives null outside that span.
Ref<Localizations> instance;

// The constant exists for its initialiser, which registers the component and its textures field
// during static initialisation, before any scene needs them by name.
const bool registered = [] {
    ComponentRegistry::Register<Localizations>("Localizations").Field("textures", &Localizations::textures);
    return true;
}();

}  // namespace

// Built once on the first call. The views point at string literals, so they stay valid for the
// whole run. The list is kept by hand in the order of the header, and a new constant there must be
// added here to be reported.
const std::vector<std::string_view>& Localizations::KeyNames() {
    static const std::vector<std::string_view> names = {Default,
                                                        Free,
                                                        Done,
                                                        TIME_D,
                                                        TIME_H,
                                                        TIME_M,
                                                        TIME_S,
                                                        End_In,
                                                        Left,
                                                        TapToContinue,
                                                        TapToOpen,
                                                        HighScore,
                                                        YouUnlocked,
                                                        FreeSaveMe,
                                                        BuildToUnlock,
                                                        SELECTED,
                                                        SELECT,
                                                        Day,
                                                        Day7_Reward,
                                                        Day7_Comeback,
                                                        SingleUse,
                                                        UseOnlyOnce,
                                                        NotEnoughCoins,
                                                        NotEnoughGems,
                                                        FreeCoins,
                                                        FreeGems,
                                                        StartFreeTrial,
                                                        Purchased,
                                                        Restore,
                                                        WatchVideoForFree,
                                                        NetError,
                                                        DataError,
                                                        GetSuccessfully,
                                                        FillCompleted,
                                                        RemoveAdSuccess,
                                                        SubscribeToSuccess,
                                                        HelmCoin,
                                                        HelmScore,
                                                        ContinueSeconds,
                                                        NextLevel};
    return names;
}

Localizations* Localizations::Instance() {
    return instance.Get();
}

void Localizations::Awake() {
    // A second component destroys itself and returns before touching the shared reference, so the
    // first one stays in place.
    if (instance.Get() != nullptr && instance.Get() != this) {
        Object::Destroy(this);
        return;
    }
    instance = this;
    texturesDict.clear();
    for (size_t i = 0; i < textures.size(); ++i) {
        // Stores the position in the full list, empty slots included: for A, an empty slot and B,
        // the map holds A at 0 and B at 2. When two textures share a name, the later one wins.
        if (Texture* t = textures[i].Get()) texturesDict[t->name()] = static_cast<int>(i);
    }
}

void Localizations::OnDestroy() {
    // The check matters for a rejected duplicate: its destruction must not clear the reference to
    // the component that is still in use.
    if (instance.Get() == this) instance = nullptr;
}

Texture* Localizations::GetTexture(std::string_view name) const {
    auto it = texturesDict.find(std::string(name));
    // textures is public and may have shrunk since Awake, so the stored position is checked
    // against the present size before it is used.
    if (it == texturesDict.end() || it->second < 0 || it->second >= static_cast<int>(textures.size()))
        return nullptr;
    return textures[static_cast<size_t>(it->second)].Get();
}
