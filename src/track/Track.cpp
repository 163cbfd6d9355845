/*
 * Sets up one city's track: loads the description, measures lane spacing, registers with the track
 * controller and answers which sub-scene is current or comes next. Set-up runs once, started by
 * Awake or by a piece that registers earlier. The sub-scene map points into the loaded city, and
 * one current key moves through it modulo the map's size, so the arithmetic expects keys numbered
 * from 0 without gaps.
 */
#include "track/Track.h"

#include <limits>

#include "core/sound/IngameLoop.h"
#include "core/sound/LoopType.h"
#include "core/sound/SoundManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "track/City.h"
#include "track/TrackController.h"
#include "track/TrackPieceEditor.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<Track>("Track")
        .Field("cityName", &Track::cityName)
        .Field("trackLeft", &Track::trackLeft)
        .Field("trackRight", &Track::trackRight)
        .Field("numberOfTracks", &Track::numberOfTracks)
        .Field("cleanUpDistance", &Track::cleanUpDistance)
        .Field("aheadDistance", &Track::aheadDistance);
    return true;
}();

}  // namespace

Track::Track() = default;
Track::~Track() = default;

void Track::Awake() {
    Create();
}

void Track::Create() {
    // The flag is set before the load, so a failed load is not tried again by the next piece that
    // registers.
    if (created) return;
    created = true;
    // Three lanes have two gaps: markers at -20 and 20 give 40 / 2 = 20. A single lane would
    // divide by zero, so the spacing then stays as it was.
    if (trackLeft != nullptr && trackRight != nullptr && numberOfTracks > 1) {
        trackSpacing = Vector3::Distance(trackLeft->position(), trackRight->position()) /
                       static_cast<float>(numberOfTracks - 1);
    }
    city = City::Load("City/" + cityName);
    if (!city) Debug::LogError(cityName + " is not exit in Resources/City fold.");
    if (TrackController* tc = TrackController::Instance()) tc->AddTrack(cityName, this);
    if (city) {
        for (SubScene& sub : city->subScenes) {
            // -1 means no limit. As the largest int it is a length the distance checks in the
            // controller do not reach, so they need no special case.
            if (sub.minLength == -1) sub.minLength = std::numeric_limits<int>::max();
            if (sub.maxLength == -1) sub.maxLength = std::numeric_limits<int>::max();
            sub.SetValid(true);
            // The map stores addresses of the city's own elements, so city->subScenes must not be
            // replaced or regrown after this. With a duplicate order the later sub-scene wins.
            subScenes[sub.order] = &sub;
        }
    }
    Restart();
}

void Track::OnDestroy() {
    if (TrackController* tc = TrackController::Instance()) tc->ForgetTrack(this);
}

void Track::Restart() {
    for (auto& [key, sub] : subScenes)
        sub->Restart();
    currentSubSceneId = 0;
}

void Track::AddToChunks(TrackPieceEditor* piece) {
    // A piece can register before Awake has run; without this the map would still be empty and the
    // piece refused.
    Create();
    auto it = subScenes.find(piece->subscene);
    if (it == subScenes.end()) {
        Debug::LogError(std::to_string(piece->subscene) + " is not exit in " + cityName + "'s subScenes.");
        return;
    }
    it->second->AddToDict(piece);
}

void Track::RemoveFromChunks(TrackPieceEditor* piece) {
    for (auto& [key, sub] : subScenes)
        sub->RemoveFromDict(piece);
}

void Track::SetTrackPosition() {
    const float order = city ? static_cast<float>(city->order) : 0.0f;
    transform()->SetPosition(Vector3(order * 500.0f, 0.0f, 0.0f));
}

SubScene* Track::GetSubSceneByName(int subOrder) {
    auto it = subScenes.find(subOrder);
    if (it != subScenes.end()) return it->second;
    Debug::LogError(cityName + " does not contain " + std::to_string(subOrder));
    return CurrentSubScene();
}

SubScene* Track::CurrentSubScene() const {
    auto it = subScenes.find(currentSubSceneId);
    return it == subScenes.end() ? nullptr : it->second;
}

SubScene* Track::DefaultSubscene() const {
    auto it = subScenes.find(0);
    return it == subScenes.end() ? nullptr : it->second;
}

int Track::GetSubsceneId(bool force) const {
    // The empty test also keeps the modulo below from dividing by zero. With keys 0 to 2 and
    // current key 2, next is 3 % 3 = 0.
    if (!force || subScenes.empty()) return currentSubSceneId;
    const int next = (currentSubSceneId + 1) % static_cast<int>(subScenes.size());
    return subScenes.count(next) != 0 ? next : currentSubSceneId;
}

bool Track::AllowFlypack() const {
    SubScene* sub = CurrentSubScene();
    return sub != nullptr && sub->allowFlypack;
}

int Track::ChangeToNextSubScene(int subOrder) {
    if (subScenes.count(subOrder) == 0) return currentSubSceneId;
    currentSubSceneId = (subOrder + 1) % static_cast<int>(subScenes.size());
    return currentSubSceneId;
}

SubScene* Track::GetNextSubScene(bool& order) {
    order = true;
    if (subScenes.empty()) return nullptr;
    const int count = static_cast<int>(subScenes.size());
    int k = currentSubSceneId;
    int skips = 0;
    // Every sub-scene used up would loop for ever; one round is enough to know.
    for (int guard = 0; guard <= count; ++guard) {
        const int n = (k + 1) % count;
        auto it = subScenes.find(n);
        if (it != subScenes.end() && it->second->Valid()) break;
        ++skips;
        k = n;
    }
    // With keys 0 to 2, current key 0 and 1 used up, the loop stops at k = 1 because 2 is valid.
    // The current key becomes 1, and ChangeToNextSubScene(1) then leads to 2. If nothing was
    // skipped, k is still the current key.
    order = skips == 0;
    if (!order) currentSubSceneId = k;
    auto it = subScenes.find(k);
    return it == subScenes.end() ? CurrentSubScene() : it->second;
}

Vector3 Track::GetPosition(float x, float z) const {
    const Vector3 left = trackLeft != nullptr ? trackLeft->position() : Vector3::zero();
    return left + Vector3(x, 0.0f, z);
}

float Track::GetTrackX(int trackIndex) const {
    const float l = trackLeft != nullptr ? trackLeft->position().x : 0.0f;
    const float r = trackRight != nullptr ? trackRight->position().x : 0.0f;
    return trackSpacing * static_cast<float>(trackIndex) + (l + r) * 0.5f;
}

void Track::ChangeBackgroundMusic(bool start) {
    SoundManager* sound = SoundManager::Instance();
    if (sound == nullptr) return;
    sound->SetLoopState(LoopType::ingame, city ? city->order : 0);
    if (start) {
        sound->BackgroundSoundChange(false, false);
        return;
    }
    sound->BackgroundSoundChange(false, true);
    IngameLoop* music = sound->ingame.Get();
    // The fade runs as a routine of this component, so it is started only while the track is
    // active and enabled.
    if (music != nullptr && isActiveAndEnabled()) StartRoutine(music->MusicFader2());
}
