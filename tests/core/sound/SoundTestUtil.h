/*
 * Builds the object tree the sound tests run on and hands out named clips for it. SetUp assembles
 * everything under an inactive root, adds the manager last and then activates the root, so the
 * sounds wake with their clips in place. Tests then work through the stored pointers.
 */
#pragma once

#include <memory>
#include <string>

#include "core/sound/ChestOpenSound.h"
#include "core/sound/FlybackLoop.h"
#include "core/sound/IngameLoop.h"
#include "core/sound/SoundManager.h"
#include "core/sound/StartSound.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace soundtest {

// The name is what tests compare and what the event log reports; the length in seconds decides how
// long a one-shot stays busy.
inline std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float length = 1.0f) {
    return std::make_shared<engine::AudioClip>(name, length);
}

/// A behaviour that only hosts routines.
struct Host : engine::Behaviour {};

/// A sound manager with the in-game music, the jetpack loop, the start sound and the chest-open
/// jingle as children, their clips set before they wake.
class SoundFixture : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = engine::GameObject::Create("SoundManager");
        root->SetActive(false);
        music = Child<IngameLoop>("IngameLoop");
        music->decorateBgClip = Clip("decorate", 60.0f);
        music->cityBgClip = Clip("city", 60.0f);
        music->circusBgClip = Clip("circus", 60.0f);
        music->raceBgClip = Clip("race", 60.0f);
        jetpack = Child<FlybackLoop>("FlybackLoop");
        jetpack->flypackLoop = Clip("jetpack");
        chest = Child<ChestOpenSound>("ChestOpenSound");
        chest->chestOpenSound = Clip("chest", 2.0f);
        // Makes the jingle follow the effect option instead of the music option, which the mute
        // test relies on.
        chest->soundType = SoundType::Effect;
        startSound = Child<StartSound>("StartSound");
        startSound->endlessSound = Clip("start_endless");
        startSound->raceSound = Clip("start_race");
        manager = root->AddComponent<SoundManager>();
        root->SetActive(true);
        // Lives outside the root, so stopping the host's routines leaves those started on other
        // objects alone.
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
    }

    template <class T>
    T* Child(const std::string& name) {
        // Parented to the inactive root, so the new component stays asleep until the root is
        // activated.
        return engine::GameObject::Create(name, root->transform())->AddComponent<T>();
    }

    // The volume on the source itself, which fades change, as opposed to the configured
    // ingameMusicVolume.
    float MusicVolume() const { return music->backgroundMusic->volume(); }

    // Plain pointers filled by SetUp; the fixture does not delete them.
    engine::GameObject* root = nullptr;
    SoundManager* manager = nullptr;
    IngameLoop* music = nullptr;
    FlybackLoop* jetpack = nullptr;
    ChestOpenSound* chest = nullptr;
    StartSound* startSound = nullptr;
    Host* host = nullptr;
};

}  // namespace soundtest
