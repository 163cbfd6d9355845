#include "play/Autopilot.h"

#include <algorithm>
#include <array>

#include "character/Character.h"
#include "core/profile/GameDataInfo.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "run/Game.h"
#include "run/SaveMeButton.h"
#include "run/SaveMeCancelButton.h"
#include "run/SaveMeManager.h"
#include "run/StartGameButton.h"
#include "track/TrackController.h"
#include "ui/screens/CoverUI.h"

using namespace engine;

namespace {

// The ground's layer: rays along the lanes look past it.
constexpr int kGroundLayer = 16;
constexpr int kObstacleMask = ~(1 << kGroundLayer) & Physics::DefaultRaycastLayers;
// Ray heights above the runner's ground: knee, chest, above the head.
constexpr float kLow = 1.0f;
constexpr float kChest = 5.5f;
constexpr float kHigh = 10.0f;
// Swipes start below the screen's middle, away from the in-run buttons, and travel 300 pixels.
constexpr float kSwipeLength = 300.0f;
// Frames a player needs between two gestures.
constexpr int kGestureGap = 4;
// The title screen takes no tap in its first half second: a tap again after this many frames.
constexpr int kCoverTapGap = 15;

float Cast(const Vector3& origin, const Vector3& direction, float range, int mask = kObstacleMask) {
    RaycastHit hit;
    return Physics::Raycast(origin, direction, hit, range, mask, QueryTriggerInteraction::Ignore)
               ? hit.distance
               : 1e9f;
}

// The centre of an active button's rectangle on the screen, when it is on the screen.
template <typename T>
bool ButtonCentre(Vector2& centre) {
    for (T* button : Object::FindObjectsOfType<T>()) {
        if (!button->gameObject()->activeInHierarchy()) continue;
        auto* rect = button->gameObject()->template GetComponent<ui::RectTransform>();
        if (rect == nullptr || !ui::RectTransformUtility::IsInScreenSpace(rect)) continue;
        centre = ui::RectTransformUtility::ScreenRect(rect).center();
        return true;
    }
    return false;
}

}  // namespace

const char* Autopilot::Name(Action action) {
    switch (action) {
        case Action::Tap:
            return "tap";
        case Action::Left:
            return "left";
        case Action::Right:
            return "right";
        case Action::Up:
            return "up";
        case Action::Down:
            return "down";
        case Action::None:
            break;
    }
    return "";
}

void Autopilot::QueueTapAt(float x, float y) {
    Input::QueueTap(0, Vector2(x, y));
}

void Autopilot::QueueMove(Action move) {
    const Vector2 from(static_cast<float>(Screen::width()) * 0.5f,
                       static_cast<float>(Screen::height()) * 0.35f);
    Vector2 to = from;
    switch (move) {
        case Action::Left:
            to.x -= kSwipeLength;
            break;
        case Action::Right:
            to.x += kSwipeLength;
            break;
        case Action::Up:
            to.y += kSwipeLength;
            break;
        case Action::Down:
            to.y -= kSwipeLength;
            break;
        case Action::None:
        case Action::Tap:
            return;
    }
    Input::QueueSwipe(0, from, to, 1);
}

Autopilot::Action Autopilot::Swipe(SwipeDir dir) {
    Action a = Action::None;
    switch (dir) {
        case SwipeDir::Left:
            a = Action::Left;
            break;
        case SwipeDir::Right:
            a = Action::Right;
            break;
        case SwipeDir::Up:
            a = Action::Up;
            break;
        case SwipeDir::Down:
            a = Action::Down;
            break;
        case SwipeDir::None:
            return Action::None;
    }
    QueueMove(a);
    ++gestures_;
    cooldown_ = kGestureGap;
    return a;
}

Autopilot::Action Autopilot::Look() {
    if (cooldown_ > 0) --cooldown_;
    // A finger still on the glass finishes its gesture first.
    if (cooldown_ > 0 || Input::QueuedCount() > 0) return Action::None;
    Game* game = Game::Instance();
    if (game == nullptr) return Action::None;
    if (game->IsInGame.Value() && !game->IsDead()) {
        if (game->tutorialPause) return Swipe(game->tutorialEnableDir);
        Character* runner = game->character;
        TrackController* track = game->trackController;
        if (runner == nullptr || track == nullptr || !game->IsIntroEnd()) return Action::None;
        return OnTrack(*game, *runner, *track);
    }
    return OnMenus();
}

Autopilot::Action Autopilot::OnMenus() {
    Game* game = Game::Instance();
    Vector2 at;
    if (game->IsDead()) {
        // The save-me offer: keys while they last when revives are wanted, else the decline.
        const bool revive = acceptRevives_ && GameDataInfo::Instance().amountOfKeys() >=
                                                  SaveMeManager::GetNumberOfKeysToSaveMe();
        const bool found = revive ? ButtonCentre<SaveMeButton>(at) : ButtonCentre<SaveMeCancelButton>(at);
        if (!found) return Action::None;
        QueueTapAt(at.x, at.y);
        ++gestures_;
        cooldown_ = 20;  // the offer ignores a decline in its first half second
        return Action::Tap;
    }
    // The title screen leads on at a tap, once it is ready.
    if (ButtonCentre<CoverUI>(at)) {
        QueueTapAt(at.x, at.y);
        ++gestures_;
        cooldown_ = kCoverTapGap;
        return Action::Tap;
    }
    if (startPressed_ || !game->IsInTopMenu.Value() || !ButtonCentre<StartGameButton>(at))
        return Action::None;
    startPressed_ = true;
    QueueTapAt(at.x, at.y);
    ++gestures_;
    cooldown_ = kGestureGap;
    return Action::Tap;
}

Autopilot::Lane Autopilot::ReadLane(float laneX, float baseY, float z, float range) const {
    const Vector3 forward(0.0f, 0.0f, 1.0f);
    const float low = Cast(Vector3(laneX, baseY + kLow, z), forward, range);
    const float chest = Cast(Vector3(laneX, baseY + kChest, z), forward, range);
    const float high = Cast(Vector3(laneX, baseY + kHigh, z), forward, range);
    Lane lane;
    // Something at chest height fills the lane; below it a knee-high obstacle is jumped and one
    // above the head is rolled under.
    lane.block = chest;
    if (low < chest - 0.5f) lane.jump = low;
    if (high < chest - 0.5f && high < low - 0.5f) lane.roll = high;
    return lane;
}

bool Autopilot::SideClear(float x, float baseY, float z, int direction, float reach) const {
    const Vector3 side(static_cast<float>(direction), 0.0f, 0.0f);
    for (float dz : {-3.0f, 4.0f, 12.0f})
        if (Cast(Vector3(x, baseY + kChest, z + dz), side, reach) < reach) return false;
    return true;
}

Autopilot::Action Autopilot::OnTrack(Game& game, Character& runner, TrackController& track) {
    if (!game.IsInRunningMode()) return Action::None;
    // Pieces laid since the last fixed step are seen where they lie now, as the player sees them.
    Physics::SyncTransforms();
    const Vector3 p = runner.transform()->position();
    // Rays are cast from the surface under the runner (the street, a train's roof, a ramp).
    // (from just under the runner's own capsule).
    const float below = Cast(Vector3(p.x, p.y - 0.01f, p.z), Vector3(0.0f, -1.0f, 0.0f), 60.0f, ~0);
    groundY_ = below < 1e8f ? p.y - 0.01f - below : p.y;
    const float speed = std::max(game.CurrentSpeed(), 1.0f);
    const float range = std::max(80.0f, speed * 1.6f);
    const float z = p.z + 2.5f;
    const int lanes = track.NumberOfTracks();
    const int current = std::clamp(runner.trackIndexTarget, 0, lanes - 1);
    std::array<Lane, 8> seen{};
    // Lanes are placed from where the runner is, so they match the street it runs on.
    const float spacing = lanes > 1 ? std::abs(track.GetTrackX(1) - track.GetTrackX(0)) : 20.0f;
    auto laneX = [&](int i) { return p.x + (static_cast<float>(i) - runner.trackIndexPosition) * spacing; };
    for (int i = 0; i < lanes && i < 8; ++i)
        seen[i] = ReadLane(laneX(i), groundY_, z, range);
    const Lane& here = seen[current];

    // A lane that fills up soon is left for the lane that stays free longest, reached one swipe at a
    // time; a lane two away is aimed for when the one between stays free long enough to cross it.
    // Close to the obstacle any lane that is free for longer will do; further off only a clearly
    // better one, so that the runner is not trapped between a wall ahead and a train beside it.
    const float leaveAt = speed * 1.0f + 20.0f;
    const float crossing = speed * 0.3f + 8.0f;
    if (here.block < 1e8f && !runner.isInOneway && !runner.forceToOneway) {
        int best = current;
        float bestFree = here.block + (here.block < leaveAt ? 1.0f : 40.0f);
        for (int target = 0; target < lanes && target < 8; ++target) {
            if (target == current || seen[target].block <= bestFree) continue;
            const int step = target < current ? -1 : 1;
            bool passable = SideClear(p.x, groundY_, p.z, step, spacing);
            for (int between = current + step; passable && between != target; between += step)
                passable =
                    seen[between].block > crossing * static_cast<float>(std::abs(between - current) + 1);
            if (!passable) continue;
            best = target;
            bestFree = seen[target].block;
        }
        if (best != current) return Swipe(best < current ? SwipeDir::Left : SwipeDir::Right);
    }
    // A roll also brings the runner down from a hop, so it is not kept for the ground.
    const float jumpAt = speed * 0.25f + 8.0f;
    const float rollAt = speed * 0.12f + 6.0f;
    if (here.roll < rollAt && here.roll < here.jump && !runner.IsRolling()) return Swipe(SwipeDir::Down);
    if (here.jump < jumpAt && !runner.IsJumping()) return Swipe(SwipeDir::Up);
    return Action::None;
}
