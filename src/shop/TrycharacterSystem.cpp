/*
 * Reads the weighted trial characters from scene data, keeps one system alive across scene loads
 * and ties the reset of the process-wide draw state to the engine's singletons. Awake claims
 * `registered` unless another live system holds it, Instance searches the scenes when it is empty,
 * and OnDestroy frees it only for its holder.
 */
#include "shop/TrycharacterSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Singletons.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

// One entry: {"character": "frank", "pobliProbability": 3}.
template <>
struct FieldCodec<OneTryCharacter> {
    static constexpr bool kReference = false;
    static bool Read(const SceneJson& v, OneTryCharacter& out, LoadContext& ctx) {
        if (!v.is_object()) {
            ctx.Error("a trial character is {\"character\": .., \"pobliProbability\": ..}, found " +
                      v.dump());
            return false;
        }
        // The keys are optional, and the read stands before `&& ok` so that a failure in one key
        // does not skip the reads after it.
        bool ok = true;
        if (auto it = v.find("character"); it != v.end())
            ok = FieldCodec<Characters::CharacterType>::Read(*it, out.character, ctx) && ok;
        if (auto it = v.find("pobliProbability"); it != v.end())
            ok = FieldCodec<int>::Read(*it, out.pobliProbability, ctx) && ok;
        if (auto it = v.find("NotUseCount"); it != v.end())
            ok = FieldCodec<int>::Read(*it, out.NotUseCount, ctx) && ok;
        return ok;
    }
};

}  // namespace engine

namespace {

engine::Ref<TrycharacterSystem> registered;
bool resetRegistered = false;

const bool registration = [] {
    engine::ComponentRegistry::Register<TrycharacterSystem>("TrycharacterSystem")
        .Field("TryCharacters", &TrycharacterSystem::TryCharacters);
    return true;
}();

}  // namespace

TrycharacterSystem* TrycharacterSystem::Instance() {
    if (!registered) registered = engine::Object::FindObjectOfType<TrycharacterSystem>(true);
    return registered.Get();
}

void TrycharacterSystem::Awake() {
    // Later instances skip the registration; the callback clears the flag, so the first Awake
    // after a reset registers again.
    if (!resetRegistered) {
        resetRegistered = true;
        engine::Singletons::Register([] {
            resetRegistered = false;
            ResetStatics();
        });
    }
    // A second system leaves here without DontDestroyOnLoad, so it goes with its scene.
    if (registered && registered.Get() != this) return;
    registered = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void TrycharacterSystem::Start() {
    // Overrides any NotUseCount read from the scene; the reference is needed to change the list
    // itself.
    for (OneTryCharacter& entry : TryCharacters)
        entry.NotUseCount = 3;
}

void TrycharacterSystem::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
}

void TrycharacterSystem::ResetStatics() {
    KK = -1;
    currentTryCharacters.reset();
    InLoopMode = false;
    LastTryCharacter.reset();
    canUseTryCharacters.clear();
}
