/*
 * Drives the short coin and power-up flashes and the pickup sound. A pickup call plays its clip,
 * enables the component and starts an EffectDetails; Update then advances the active effects and
 * disables the component once both have run out. Coin pitch depends on two counters that
 * PickedupCoin keeps between calls, one for the climb along an arc and one for coins above height
 * 80. The Flypack stop event also clears the flight counter.
 */
#include "track/objects/PickupParticles.h"

#include <algorithm>
#include <cmath>

#include "character/Flypack.h"
#include "core/sound/SoundClips.h"
#include "core/sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/scene/FieldCodec.h"
#include "track/objects/IPickup.h"

namespace engine {

// An effect: {"target": ref, "duration": 0.05, "scaleCurve": curve}; its object is a reference of the
// runner's template, remapped when the runner is copied.
template <>
struct FieldCodec<PickupParticles::EffectDetails> {
    static constexpr bool kReference = true;
    static bool Read(const SceneJson& v, PickupParticles::EffectDetails& out, LoadContext& ctx) {
        if (!v.is_object()) {
            ctx.Error("an effect is {\"target\": .., \"duration\": .., \"scaleCurve\": ..}");
            return false;
        }
        // Every key is optional, and a missing one leaves its member as it was. Read stands to the
        // left of &&, so the later keys are still read, and their errors reported, after an
        // earlier one fails.
        bool ok = true;
        if (auto it = v.find("target"); it != v.end())
            ok = FieldCodec<GameObject*>::Read(*it, out.target, ctx) && ok;
        if (auto it = v.find("duration"); it != v.end())
            ok = FieldCodec<float>::Read(*it, out.duration, ctx) && ok;
        if (auto it = v.find("scaleCurve"); it != v.end())
            ok = FieldCodec<AnimationCurve>::Read(*it, out.scaleCurve, ctx) && ok;
        return ok;
    }
    static void Remap(PickupParticles::EffectDetails& value, const CloneMap& map) {
        FieldCodec<GameObject*>::Remap(value.target, map);
    }
};

}  // namespace engine

using namespace engine;

namespace {

const bool registered = [] {
    // Builds a reader for one sound member. The inner lambda captures the member pointer by value,
    // so it stays valid after this helper has gone.
    auto sound = [](AudioClipInfo PickupParticles::*member) {
        return [member](PickupParticles& p, const SceneJson& v, LoadContext&) {
            return SoundClips::Read(v, p.*member);
        };
    };
    ComponentRegistry::Register<PickupParticles>("PickupParticles")
        .Field("CoinEFX", &PickupParticles::CoinEFX)
        .Field("PowerUpEFX", &PickupParticles::PowerUpEFX)
        .Custom("CoinPickup", sound(&PickupParticles::CoinPickup))
        .Custom("PowerUpPickup", sound(&PickupParticles::PowerUpPickup))
        .Field("compressCurve", &PickupParticles::compressCurve)
        .Field("coinEffect", &PickupParticles::coinEffect)
        .Field("powerupEffect", &PickupParticles::powerupEffect);
    return true;
}();

bool Near(float y, float height) {
    return y > height - 0.05f && y < height + 0.05f;
}

// The ground and the fixed roof heights: coins there sound at the base pitch.
bool IsRestingHeight(float y) {
    // The first test also takes in anything below zero; the others are narrow windows, so a coin
    // passing 10 on a jump arc counts as resting only between 9.95 and 10.05.
    return y < 0.1f || (y > 8.795f && y < 8.805f) || Near(y, 10.0f) || Near(y, 29.0f) || Near(y, 35.0f);
}

}  // namespace

void PickupParticles::EffectDetails::StartPlay() {
    isActive = true;
    if (target != nullptr) {
        Transform* t = target->transform();
        // Adds a random roll about z to the current rotation, so repeated flashes don't look
        // alike.
        t->SetLocalRotation(t->localRotation() *
                            Quaternion::Euler(Vector3(0.0f, 0.0f, Random::Range(0.0f, 360.0f))));
        target->SetActive(true);
    }
    time = Time::time();
    factor = 0.0f;
}

void PickupParticles::EffectDetails::OnUpdate() {
    const float now = Time::time();
    // The end is tested before anything is drawn. With duration 0.05 and a start at 10.0, a frame
    // at 10.02 gives factor 0.4 and tint 0.6, while one at 10.06 only hides the target.
    if (now > time + duration) {
        if (target != nullptr) target->SetActive(false);
        isActive = false;
        return;
    }
    // A zero duration would divide by zero on the starting frame, so it counts as complete.
    factor = duration > 0.0f ? (now - time) / duration : 1.0f;
    const float c = std::clamp(factor, 0.0f, 1.0f);
    tint = 1.0f - c;
    if (target != nullptr) {
        const float s = scaleCurve.Evaluate(factor);
        target->transform()->SetLocalScale(Vector3(s, s, s));
    }
}

void PickupParticles::Start() {
    flypack = Flypack::Instance();
    if (flypack != nullptr) {
        // Removing first keeps a single subscription even if Start runs again.
        flypack->OnStop.Remove(this, &PickupParticles::OnFlypackStop);
        flypack->OnStop.Add(this, &PickupParticles::OnFlypackStop);
        subscribed = flypack;
    }
    SetEnabled(coinEffect.isActive || powerupEffect.isActive);
}

void PickupParticles::OnDestroy() {
    // Uses the reference kept by Start, so the handler leaves the same Flypack it was added to.
    if (Flypack* f = subscribed.Get()) f->OnStop.Remove(this, &PickupParticles::OnFlypackStop);
}

void PickupParticles::OnFlypackStop() {
    flyCount = 0;
}

void PickupParticles::Update() {
    if (coinEffect.isActive) coinEffect.OnUpdate();
    if (powerupEffect.isActive) powerupEffect.OnUpdate();
    if (!coinEffect.isActive && !powerupEffect.isActive) SetEnabled(false);
}

void PickupParticles::PickedupCoin(IPickup* pickup) {
    const float y = pickup != nullptr ? pickup->transform()->position().y : 0.0f;
    float pitch = 1.0f;
    // Tested first, so flight coins never reach the arc ladder. The curve gets the coin count over
    // 48: the 24th coin in a row evaluates it at 0.5, and the result is an exponent in octaves.
    if (y > 80.0f) {
        ++flyCount;
        coinStairway = 0;
        pitch = std::pow(2.0f, compressCurve.Evaluate(static_cast<float>(flyCount) / 48.0f));
    } else if (IsRestingHeight(y)) {
        coinStairway = 0;
        flyCount = 0;
        // Step 12 gives 2^(12/12) * 0.5 = 1, the base pitch. A null pickup has y 0 and lands here
        // too.
        pitch = std::pow(2.0f, static_cast<float>(slendro[0]) / 12.0f) * 0.5f;
    } else {
        flyCount = 0;
        // The first raised coin uses index 1, step 13, for a pitch of about 1.06. The cap at 16
        // keeps the index inside the 17 entries, so a longer arc stays at about 2.52.
        if (coinStairway < 16) ++coinStairway;
        pitch = std::pow(2.0f, static_cast<float>(slendro[static_cast<size_t>(coinStairway)]) / 12.0f) * 0.5f;
    }
    // Equal limits leave no room for pitch variation, and they must be set before Play reads the
    // clip.
    CoinPickup.minPitch = pitch;
    CoinPickup.maxPitch = pitch;
    Play(CoinPickup);
    SetEnabled(true);
    coinEffect.StartPlay();
}

void PickupParticles::Play(const AudioClipInfo& sound) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayAudioClip(sound);
}

void PickupParticles::PickedupEnergy() {
    Play(CoinPickup);
    SetEnabled(true);
    coinEffect.StartPlay();
}

void PickupParticles::PickedupPowerUp() {
    Play(PowerUpPickup);
    PickedupDefaultPowerUp();
}

void PickupParticles::PickedupDefaultPowerUp() {
    SetEnabled(true);
    powerupEffect.StartPlay();
}
