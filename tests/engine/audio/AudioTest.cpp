/*
 * Plays clips through an AudioSource and checks both what the source reports and what the
 * AudioDevice records as voices and events. Each test starts with one enabled source on an object
 * named "speaker", then advances frames of an eighth of a second. Volume and pause also exist on
 * the listener, which acts on all sources together, so several expectations combine the two. The
 * last test reads a clip table from a resource folder.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"
#include "support/ResourceFolder.h"

using namespace engine;

namespace {

// Frames of an eighth of a second add up exactly, so clip ends land on known frames.
constexpr float kEighth = 0.125f;

struct AudioTest : testsupport::EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        go = GameObject::Create("speaker");
        source = go->AddComponent<AudioSource>();
    }
    // Reduces the device's record to its event kinds, in order, so that a test can compare a whole
    // course of playback at once.
    std::vector<AudioEventKind> Kinds() const {
        std::vector<AudioEventKind> out;
        for (const AudioDeviceEvent& e : AudioDevice::events())
            out.push_back(e.kind);
        return out;
    }
    GameObject* go = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, IsPlayingTurnsFalseOnceTheClipHasPlayedItsLengthAtItsPitch) {
    struct Case {
        float pitch;
        int frames;  // eighths of a second until a 1-second clip has played out
    };
    // A 1 s clip lasts eight frames divided by the pitch: four at pitch 2, sixteen at 0.5. Each
    // case looks one frame before the end and again at the end, which pins the exact frame.
    for (const Case c : {Case{1.0f, 8}, Case{2.0f, 4}, Case{0.5f, 16}}) {
        SCOPED_TRACE(c.pitch);
        source->SetClip(std::make_shared<AudioClip>("jingle", 1.0f));
        source->SetPitch(c.pitch);
        source->Play();
        Frames(c.frames - 1, kEighth);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_TRUE(AudioDevice::IsPlaying("jingle"));
        Frames(1, kEighth);
        EXPECT_FALSE(source->isPlaying());
        EXPECT_FALSE(AudioDevice::IsPlaying("jingle"));
        EXPECT_FLOAT_EQ(source->time(), 0.0f);
        ASSERT_FALSE(AudioDevice::events().empty());
        EXPECT_EQ(AudioDevice::events().back().kind, AudioEventKind::End);
        // Clears the record so that the End event of this case cannot pass for that of the next.
        AudioDevice::Clear();
    }
}

TEST_F(AudioTest, LoopsPlayOnAndWrapTheirTime) {
    source->SetClip(std::make_shared<AudioClip>("music", 1.0f));
    source->SetLoop(true);
    source->Play();
    Frames(20, kEighth);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_GE(source->time(), 0.0f);
    EXPECT_LT(source->time(), 1.0f);
    // 20 frames are 2.5 s, so the clip wraps twice. The lone Play event shows that a wrap reports
    // neither an end nor a new start.
    EXPECT_EQ(Kinds(), std::vector<AudioEventKind>{AudioEventKind::Play});
}

TEST_F(AudioTest, OneShotsPlayOverTheClipAndEndOnTheirOwn) {
    AudioListener::SetVolume(0.5f);
    source->SetVolume(0.8f);
    source->SetClip(std::make_shared<AudioClip>("music", 10.0f));
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(std::make_shared<AudioClip>("coin", 0.25f), 0.5f);
    EXPECT_EQ(AudioDevice::voices().size(), 2u);
    Frames(1, kEighth);
    EXPECT_TRUE(AudioDevice::IsPlaying("coin"));
    // The coin lasts 0.25 s, which is two frames. The looping music beneath it plays on.
    Frames(1, kEighth);
    EXPECT_FALSE(AudioDevice::IsPlaying("coin"));
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(AudioDevice::StartCount("coin"), 1);

    const std::vector<AudioDeviceEvent>& e = AudioDevice::events();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[1].kind, AudioEventKind::PlayOneShot);
    EXPECT_EQ(e[1].source, "speaker");
    // The source's volume times the one-shot's scale gives 0.8 * 0.5 = 0.4. The listener's 0.5
    // only enters the audible volume, which makes it 0.2.
    EXPECT_FLOAT_EQ(e[1].volume, 0.4f);
    EXPECT_FLOAT_EQ(e[1].audibleVolume, 0.2f);
    EXPECT_EQ(e[2].kind, AudioEventKind::End);
    EXPECT_EQ(e[2].clip, "coin");

    source->SetMute(true);
    source->PlayOneShot(std::make_shared<AudioClip>("coin", 0.25f));
    // Muting silences the sound but does not suppress it: the event is still recorded, with an
    // audible volume of 0.
    EXPECT_FLOAT_EQ(AudioDevice::events().back().audibleVolume, 0.0f);
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(Logged("no clip"));
}

TEST_F(AudioTest, PausesHoldThePlaybackAndStopRewinds) {
    source->SetClip(std::make_shared<AudioClip>("music", 4.0f));
    source->Play();
    Frames(5, kEighth);
    const float at = source->time();
    EXPECT_FLOAT_EQ(at, 5 * kEighth);

    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Frames(4, kEighth);
    // Four paused frames must leave the time unchanged, and UnPause goes on from there without a
    // rewind.
    EXPECT_FLOAT_EQ(source->time(), at);
    source->UnPause();
    Frames(1, kEighth);
    EXPECT_FLOAT_EQ(source->time(), at + kEighth);

    // The listener's pause holds every source; so does the application's.
    AudioListener::SetPause(true);
    Frames(4, kEighth);
    EXPECT_FLOAT_EQ(source->time(), at + kEighth);
    AudioListener::SetPause(false);
    Engine::SetApplicationPaused(true);
    Frames(4, kEighth);
    EXPECT_FLOAT_EQ(source->time(), at + kEighth);
    Engine::SetApplicationPaused(false);

    // Scaled time does not matter to sound.
    Time::SetTimeScale(0.0f);
    Frames(1, kEighth);
    // Sound follows real time, so the position advances by another eighth while the time scale is
    // 0.
    EXPECT_FLOAT_EQ(source->time(), at + 2 * kEighth);
    Time::SetTimeScale(1.0f);

    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    // Only calls on the source itself leave events. The pauses of the listener and the application
    // held the time but do not appear here.
    EXPECT_EQ(Kinds(), (std::vector<AudioEventKind>{AudioEventKind::Play, AudioEventKind::Pause,
                                                    AudioEventKind::UnPause, AudioEventKind::Stop}));
}

TEST_F(AudioTest, EnablingPlaysOnAwakeAndDisablingOrDestroyingStops) {
    GameObject* other = GameObject::Create("door");
    // The object is inactive while it is set up, so the source starts when the object is
    // activated, by which time it has its clip.
    other->SetActive(false);
    auto* door = other->AddComponent<AudioSource>();
    door->SetClip(std::make_shared<AudioClip>("creak", 2.0f));
    EXPECT_EQ(AudioDevice::StartCount("creak"), 0);
    other->SetActive(true);
    EXPECT_TRUE(door->isPlaying());
    other->SetActive(false);
    EXPECT_FALSE(door->isPlaying());
    door->Play();
    EXPECT_TRUE(Logged("Cannot play a disabled audio source"));
    // The refused Play is not counted, so the one start is the one from activation.
    EXPECT_EQ(AudioDevice::StartCount("creak"), 1);

    // Activated again so that a voice is sounding when the object is destroyed. Otherwise the
    // empty voice list would prove nothing.
    other->SetActive(true);
    Object::Destroy(other);
    Frames(2);
    EXPECT_TRUE(AudioDevice::voices().empty());
}

TEST_F(AudioTest, SettingsAreClampedAndBadNumbersIgnored) {
    source->SetVolume(2.0f);
    source->SetPitch(-9.0f);
    // A NaN cannot be clamped and is ignored, so the earlier value of 0 stays. The other settings
    // move to the nearest limit, for example pitch -9 to -3.
    source->SetSpatialBlend(std::numeric_limits<float>::quiet_NaN());
    source->SetPriority(999);
    AudioListener::SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    EXPECT_FLOAT_EQ(source->pitch(), -3.0f);
    EXPECT_FLOAT_EQ(source->spatialBlend(), 0.0f);
    EXPECT_EQ(source->priority(), 256);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
    source->SetClip(std::make_shared<AudioClip>("x", 1.0f));
    // A time beyond the clip is pulled back to its length of 1 s.
    source->SetTime(5.0f);
    EXPECT_FLOAT_EQ(source->time(), 1.0f);
    // The length follows from samples over frequency: 22050 / 44100 = 0.5 s.
    EXPECT_EQ(AudioClip::Create("s", 22050, 1, 44100)->length(), 0.5f);
}

TEST_F(AudioTest, ClipTablesLoadFromResourcesAndSkipBadEntries) {
    testsupport::ResourceFolder resources;
    resources.Write("Audio/clips.json", R"({"clips": [
        {"name": "coin", "length": 0.35},
        {"name": "music", "length": 90, "frequency": 22050, "channels": 2},
        {"name": "coin", "length": 1},
        {"name": "broken"},
        {"name": "odd", "length": 1, "frequency": "fast"}
    ]})");
    const auto& clips = AudioClipLibrary::Load();
    // Three of five entries remain. The second "coin" is dropped in favour of the first, and
    // "broken" is skipped for want of a length. "odd" stays, with its unreadable frequency
    // replaced by 44100.
    ASSERT_EQ(clips.size(), 3u);
    EXPECT_FLOAT_EQ(AudioClipLibrary::Find("coin")->length(), 0.35f);
    EXPECT_EQ(AudioClipLibrary::Find("music")->channels(), 2);
    EXPECT_EQ(AudioClipLibrary::Find("odd")->frequency(), 44100);
    EXPECT_EQ(AudioClipLibrary::Find("missing"), nullptr);
    EXPECT_TRUE(Logged("used twice"));
    EXPECT_TRUE(Logged("skipped"));
    EXPECT_TRUE(AudioClipLibrary::Load("Audio/none").empty());
    EXPECT_TRUE(Logged("not found"));
}

}  // namespace
