/*
 * Drives a sound manager and its child sounds frame by frame and checks what the audio sources and
 * the audio device's event log report. The fixture supplies a fresh hierarchy for each test, with
 * the in-game music at volume 0.3. Tests start sounds through the manager or directly on a child,
 * advance time with Frames, then read volume, mute, pitch and clip names. Expected values depend
 * on frame time and time scale, so the number and length of the frames are part of each check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SoundTestUtil.h"
#include "core/sound/DynamicBgMusic.h"
#include "core/sound/ScoreCounterSoundPlayer.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "ui/screens/Settings.h"

namespace {

using namespace soundtest;
using engine::AudioDevice;
using engine::AudioEventKind;

class SoundManagerTest : public SoundFixture {
protected:
    // Turns the pointer returned by the manager into a pool index, so tests can name the entry a
    // play took. Gives -1 when the manager returned null and -2 when the pointer is not in the
    // pool, so neither can pass for a real entry.
    int Play(const std::shared_ptr<engine::AudioClip>& clip) {
        AudioClipInfo info;
        info.Clip = clip;
        SoundInfo* s = manager->PlayAudioClip(info);
        if (s == nullptr) return -1;
        for (size_t i = 0; i < manager->soundList().size(); ++i) {
            if (manager->soundList()[i].get() == s) return static_cast<int>(i);
        }
        return -2;
    }
};

TEST_F(SoundManagerTest, PoolReusesSourcesByClipNameAndCutsOffTheOldest) {
    const auto a = Clip("a", 0.5f);
    // Step by step: which pool entry each play takes, with frames run between plays.
    struct Step {
        std::shared_ptr<engine::AudioClip> clip;
        int framesBefore;
        int expectedEntry;
        const char* why;
    };
    // At the last step entry 0 still plays "a" and entry 1 has ended but keeps its clip, so "b"
    // must go to entry 2, the first one never used.
    const std::vector<Step> steps = {
        {a, 0, 0, "the first empty entry"},
        {a, 0, 1, "the same clip while the first still plays takes another entry"},
        {a, 60, 0, "after both ended, the first entry that holds the clip is reused"},
        {Clip("b", 5.0f), 0, 2, "a new clip takes the first empty entry, not a busy one"},
    };
    for (const Step& s : steps) {
        Frames(s.framesBefore);
        EXPECT_EQ(Play(s.clip), s.expectedEntry) << s.why;
    }
    EXPECT_EQ(manager->soundList()[0]->audioSource->gameObject()->name(), "a");
    // Four plays touched entries 0 to 2, so entry 3 keeps its initial name.
    EXPECT_EQ(manager->soundList()[3]->name, "empty");

    // Five long sounds fill the pool; a sixth cuts off the first entry's sound.
    Frames(400);
    for (int i = 0; i < 5; ++i)
        Play(Clip("long" + std::to_string(i), 10.0f));
    // Read back instead of assumed: entries 3 and 4 were still empty before the loop, so entry 0
    // need not hold "long0".
    const std::string first = manager->soundList()[0]->name;
    // Clearing the log here makes the front event belong to the sixth play, which must stop the
    // old sound before anything else is logged.
    AudioDevice::Clear();
    EXPECT_EQ(Play(Clip("sixth", 1.0f)), 0);
    EXPECT_EQ(manager->soundList().size(), 5u);
    ASSERT_FALSE(AudioDevice::events().empty());
    EXPECT_EQ(AudioDevice::events().front().kind, AudioEventKind::Stop);
    EXPECT_EQ(AudioDevice::events().front().clip, first);
    EXPECT_EQ(manager->soundList()[0]->name, "sixth");
    EXPECT_FALSE(manager->soundList()[0]->available);

    EXPECT_EQ(manager->PlayAudioClip(AudioClipInfo{}), nullptr);  // no clip, no sound
}

TEST_F(SoundManagerTest, UpdateRunsOnlyWhileOneShotsPlay) {
    // The manager starts disabled, is enabled by a play, and goes back to disabled once the clip
    // has ended and its entry is available again.
    EXPECT_FALSE(manager->enabled());
    Play(Clip("short", 0.1f));
    EXPECT_TRUE(manager->enabled());
    Frames(30);
    EXPECT_FALSE(manager->enabled());
    EXPECT_TRUE(manager->soundList()[0]->available);
}

TEST_F(SoundManagerTest, OptionsMuteTheirSounds) {
    Settings::SetOptionEffect(false);
    // A muted play still takes a pool entry; the option silences the source and does not skip the
    // sound.
    Play(Clip("muted"));
    EXPECT_TRUE(manager->soundList()[0]->audioSource->mute());
    EXPECT_TRUE(chest->audioSource->mute());  // an effect loop follows the option event
    EXPECT_FALSE(MusicVolume() == 0.0f);
    EXPECT_FALSE(music->backgroundMusic->mute());
    Settings::SetOptionSound(false);
    EXPECT_TRUE(music->backgroundMusic->mute());  // at once, through the option event
    EXPECT_TRUE(jetpack->audioSource->mute());    // a music-type loop
    // Switching the options back on must unmute sources that already exist, without a new play.
    Settings::SetOptionSound(true);
    Settings::SetOptionEffect(true);
    EXPECT_FALSE(music->backgroundMusic->mute());
    EXPECT_FALSE(chest->audioSource->mute());
}

TEST_F(SoundManagerTest, SelectsLoopsAndStartsOrStopsTheCurrentOne) {
    manager->BackgroundSoundChange(false);  // nothing selected: nothing happens
    EXPECT_EQ(manager->currentSound(), nullptr);

    // The second argument picks the track within the in-game loop: Endless2 gives "circus". The
    // race state below needs no such argument.
    manager->SetLoopState(LoopType::ingame, static_cast<int>(IngameLoop::BackgroundMusicType::Endless2));
    EXPECT_EQ(manager->currentSound(), music);
    EXPECT_EQ(music->backgroundMusic->clip()->name(), "circus");
    manager->SetLoopState(LoopType::race);
    EXPECT_EQ(music->backgroundMusic->clip()->name(), "race");
    // Selecting none leaves the previous selection in place; it does not clear it.
    manager->SetLoopState(LoopType::none);
    EXPECT_EQ(manager->currentSound(), music);

    // Both start states select the same object and differ just in the clip they put on its source.
    manager->SetLoopState(LoopType::raceStart);
    EXPECT_EQ(manager->currentSound(), startSound);
    EXPECT_EQ(startSound->audioSource->clip()->name(), "start_race");
    manager->SetLoopState(LoopType::endlessStart);
    EXPECT_EQ(startSound->audioSource->clip()->name(), "start_endless");
    manager->SetLoopState(LoopType::flypack);
    // The flag reads as "stop": false starts the selected loop and true stops it.
    manager->BackgroundSoundChange(false);
    EXPECT_TRUE(jetpack->audioSource->isPlaying());
    manager->BackgroundSoundChange(true);
    EXPECT_FALSE(jetpack->audioSource->isPlaying());
}

TEST_F(SoundManagerTest, MusicStopMuffles) {
    // Set apart from the in-game 0.3, so the volume after Stop shows which of the two was applied.
    music->menuMusicVolume = 0.2f;
    music->Stop();  // before the first play: nothing
    EXPECT_FLOAT_EQ(MusicVolume(), 0.3f);
    EXPECT_TRUE(music->backgroundMusic->bypassEffects());
    music->Play(false);
    music->Stop();
    EXPECT_FLOAT_EQ(MusicVolume(), 0.2f);
    EXPECT_FALSE(music->backgroundMusic->bypassEffects());  // the low-pass filter muffles it
    EXPECT_TRUE(music->backgroundMusic->isPlaying());
}

// Fades advance by scaled frame time: a slower clock stretches them in real time, and a stopped
// clock holds them while real time passes.
TEST_F(SoundManagerTest, MusicFadesOverScaledAndRealTime) {
    struct Case {
        float timeScale;
        float realSeconds;
        float expectedVolume;
    };
    // The ducking fade-down over 0.5 s: start x (1 - smooth step).
    const std::vector<Case> cases = {
        {1.0f, 0.25f, 0.15f},  // halfway: the smooth step of 0.5 is 0.5
        {1.0f, 0.4f, 0.3f * (1.0f - 0.8f * 0.8f * (3.0f - 2.0f * 0.8f))},
        {0.5f, 0.5f, 0.15f},  // half speed: halfway after twice the real time
        {0.5f, 1.2f, 0.0f},
        {0.0f, 2.0f, 0.3f},  // frozen while real time passes
    };
    // Each case restarts from volume 0.3 at normal speed with no routine left running, so an
    // earlier fade cannot leak into the next one.
    for (const Case& c : cases) {
        engine::Time::SetTimeScale(1.0f);
        host->StopAllRoutines();
        music->musicVolume = 0.3f;
        music->UpdateBackgroundMusic();
        Frames(1, 0.01f);
        engine::Time::SetTimeScale(c.timeScale);
        Frames(1, 0.01f);  // the first step of the routine uses this frame's time
        host->StartRoutine(music->MusicFader(0.5f, 10.0f));
        // One frame fewer than the real time, because the fade's first step already counts the
        // frame run before it started: 0.25 s is 25 steps but 24 frames here. Rounding keeps float
        // error from dropping a frame.
        Frames(static_cast<int>(std::lround(c.realSeconds * 100.0f)) - 1, 0.01f);
        EXPECT_NEAR(MusicVolume(), c.expectedVolume, 0.01f)
            << "scale " << c.timeScale << " after " << c.realSeconds;
    }
    engine::Time::SetTimeScale(1.0f);
    host->StopAllRoutines();

    // Started silent, the music comes back to its in-game volume in about half a second.
    music->Play(true);
    ASSERT_FLOAT_EQ(MusicVolume(), 0.0f);
    host->StartRoutine(music->MusicFader2());
    // At 0.25 s the volume must be past half of 0.3 but not yet full; the 26 frames after that
    // bring the total to 0.51 s, just past the end.
    Frames(25, 0.01f);
    EXPECT_GT(MusicVolume(), 0.15f);
    EXPECT_LT(MusicVolume(), 0.3f);
    Frames(26, 0.01f);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.3f);
}

TEST_F(SoundManagerTest, JinglesDuckTheMusic) {
    manager->SetLoopState(LoopType::chestopen);
    // Starting the jingle also starts the duck. Down for 0.5 s, silent until 3.5 s and up until
    // 7.5 s; the checks fall at 0.6, 3.4, 5.6 and 8.1 s. At 5.6 s the rise is 2.1 s into its 4 s,
    // hence about 0.15.
    manager->BackgroundSoundChange(false);
    EXPECT_TRUE(chest->audioSource->isPlaying());
    Frames(60, 0.01f);  // 0.6 s: down in 0.5 s
    EXPECT_FLOAT_EQ(MusicVolume(), 0.0f);
    Frames(280, 0.01f);  // silent for 3 s in all
    EXPECT_FLOAT_EQ(MusicVolume(), 0.0f);
    Frames(220, 0.01f);  // halfway up a 4 s fade
    EXPECT_NEAR(MusicVolume(), 0.15f, 0.02f);
    Frames(250, 0.01f);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.3f);
}

TEST_F(SoundManagerTest, JetpackRestoresTheMusicVolumeItSaved) {
    struct Case {
        std::vector<char> calls;  // 'P' play, 'S' stop
        float volumeAfter;
    };
    // Playing halves the in-game volume and stopping restores it. The last case runs 0.3, 0.15,
    // 0.3, 0.3, 0.15, 0.3.
    const std::vector<Case> cases = {
        {{'P'}, 0.15f},
        {{'P', 'S'}, 0.3f},
        {{'P', 'P'}, 0.15f},  // unpaired plays do not halve again
        {{'P', 'P', 'S'}, 0.3f},
        {{'S'}, 0.3f},  // an unpaired stop does not double
        {{'P', 'S', 'S', 'P', 'S'}, 0.3f},
    };
    for (const Case& c : cases) {
        for (char call : c.calls) {
            if (call == 'P') {
                jetpack->Play(false);
            } else {
                jetpack->Stop();
            }
        }
        EXPECT_FLOAT_EQ(music->ingameMusicVolume, c.volumeAfter)
            << std::string(c.calls.begin(), c.calls.end());
        // Brings the volume back to 0.3 for the next case; after cases ending in 'S' this is one
        // more unpaired stop.
        jetpack->Stop();
        ASSERT_FLOAT_EQ(music->ingameMusicVolume, 0.3f);
    }
    jetpack->Play(false);
    jetpack->Stop();
    // The checks above read the stored setting; this one waits 9 s for the source's own volume to
    // settle at it.
    Frames(900, 0.01f);
    EXPECT_NEAR(MusicVolume(), 0.3f, 0.001f);
}

TEST_F(SoundManagerTest, AmbientLayersNeverShareAClipAndNeverHang) {
    // As many clips as layers, one to spare, and too few. With three clips for five layers repeats
    // are unavoidable, so that case checks that the start finishes and the master plays.
    for (int clips : {5, 6, 3}) {
        engine::Random::InitState(7);
        engine::GameObject* go = engine::GameObject::Create("Ambient");
        // Kept inactive until its clips are set, so the component does not wake without them.
        go->SetActive(false);
        auto* ambient = go->AddComponent<DynamicBgMusic>();
        ambient->masterClip = Clip("master", 60.0f);
        for (int i = 0; i < clips; ++i)
            ambient->audioClips.push_back(Clip("layer" + std::to_string(i), 60.0f));
        go->SetActive(true);
        Frames(
            1);  // the layers start: with 5 clips for 5 layers, drawing until an unused clip would never end
        for (int frame = 0; frame < 3; ++frame) {
            std::vector<std::string> names;
            for (auto& layer : ambient->audioSources)
                names.push_back(layer->clip()->name());
            // Sorting a copy puts equal names side by side, which adjacent_find needs to detect a
            // repeat.
            std::vector<std::string> sorted = names;
            std::sort(sorted.begin(), sorted.end());
            const bool distinct = std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
            if (clips >= 5) {
                EXPECT_TRUE(distinct) << clips << " clips";
            }
            Frames(1);
        }
        EXPECT_TRUE(ambient->masterSource->isPlaying());
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(SoundManagerTest, CountUpTicksRiseAndEndWithOneTickAtPitchTwo) {
    engine::GameObject* go = engine::GameObject::Create("Counter");
    go->SetActive(false);
    auto* counter = go->AddComponent<ScoreCounterSoundPlayer>();
    counter->scoreSound = Clip("tick", 0.05f);
    go->SetActive(true);
    Settings::SetOptionEffect(false);
    AudioDevice::Clear();
    // Pitch follows two to the power of the progress: 0 gives 1, 0.5 gives about 1.414, and the
    // closing tick reaches 2. Muting does not stop the pitch from being set.
    counter->PlayCoinSound(0.0f);
    EXPECT_FLOAT_EQ(counter->scoreSource->pitch(), 1.0f);
    EXPECT_TRUE(counter->scoreSource->mute());
    Frames(10, 0.01f);
    counter->PlayCoinSound(0.5f);
    Frames(10, 0.01f);
    EXPECT_NEAR(counter->scoreSource->pitch(), std::sqrt(2.0f), 1e-4f);
    const int before = AudioDevice::StartCount("tick");
    counter->StopScoreSound();
    // A full second passes, far longer than the 0.05 s tick, so a count that kept ticking would
    // show more than one extra start.
    Frames(100, 0.01f);
    EXPECT_EQ(AudioDevice::StartCount("tick"), before + 1);
    EXPECT_FLOAT_EQ(counter->scoreSource->pitch(), 2.0f);
}

}  // namespace
