#include "play/Autopilot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

#include "character/Character.h"
#include "core/profile/GameDataInfo.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "meta/GetFreeRewardPopup.h"
#include "meta/HighscorePopup.h"
#include "run/SaveMeButton.h"
#include "run/SaveMeCancelButton.h"
#include "run/StartGameButton.h"
#include "track/TrackController.h"
#include "track/objects/IPickup.h"
#include "ui/framework/UIBaseScreen.h"
#include "ui/framework/UIButtonChangeScreen.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/CoverUI.h"
#include "ui/screens/GameOverNewUI.h"
#include "ui/screens/GameOverScreen.h"
#include "ui/screens/MatchIngameScreen.h"

using namespace engine;

namespace {

// Above this height over the street the runner is not on a jump of its own (a jump peaks near 20).
constexpr float kCarriedHeight = 24.0f;

// The ground's layer: rays along the lanes look past it.
constexpr int kGroundLayer = 16;
constexpr int kObstacleMask = ~(1 << kGroundLayer) & Physics::DefaultRaycastLayers;
// Heights above a lane's floor at which a player judges what is ahead: knee, chest, head, just
// over the head (the runner stands 8 tall), and where a jump would meet a roof.
constexpr float kRays[] = {1.0f, 4.5f, 7.5f, 8.6f, 13.5f};
constexpr int kStreetRays = 5;
constexpr int kRayCount = kStreetRays + 3;
// What a jump of the runner clears: it rises 20 under a gravity of 200, and a swipe takes effect a
// frame and a half after it is queued.
constexpr float kJumpHeight = 20.0f;
constexpr float kGravity = 200.0f;
constexpr float kSwipeDelay = 1.5f / 60.0f;
// The runner's hit capsule reaches this far in front of and behind its z.
constexpr float kReach = 2.2f;
// A roll keeps the runner low for this long (its animation's length).
constexpr float kRollTime = 0.8f;
// An obstacle whose top a jump clears; higher ones fill the lane.
constexpr float kJumpable = 13.5f;
// A lane change covers this much track whatever the speed (its length over the speed, per lane).
constexpr float kCrossing = 30.0f;
// Swipes start below the screen's middle, away from the in-run buttons, and travel 300 pixels.
constexpr float kSwipeLength = 300.0f;
// Frames a player needs between two gestures, besides the gesture's own.
constexpr int kGestureGap = 1;
// The title screen takes no tap in its first half second: a tap again after this many frames.
constexpr int kCoverTapGap = 15;
// The runner's height while it rolls, and its height standing.
constexpr float kRollHeight = 4.0f;
constexpr float kStandHeight = 8.0f;
// What the runner keeps between itself and what it passes over or under.
constexpr float kClearance = 0.3f;

float Cast(const Vector3& origin, const Vector3& direction, float range, RaycastHit& hit,
           int mask = kObstacleMask) {
    return Physics::Raycast(origin, direction, hit, range, mask, QueryTriggerInteraction::Ignore)
               ? hit.distance
               : 1e9f;
}

float Cast(const Vector3& origin, const Vector3& direction, float range, int mask = kObstacleMask) {
    RaycastHit hit;
    return Cast(origin, direction, range, hit, mask);
}

// The centre of an active button's rectangle on the screen, when it is on the screen.
template <typename T>
bool ButtonCentre(Vector2& centre, const std::function<bool(const T&)>& wanted = nullptr) {
    for (T* button : Object::FindObjectsOfType<T>()) {
        if (!button->gameObject()->activeInHierarchy()) continue;
        if (wanted && !wanted(*button)) continue;
        auto* rect = button->gameObject()->template GetComponent<ui::RectTransform>();
        if (rect == nullptr || !ui::RectTransformUtility::IsInScreenSpace(rect)) continue;
        centre = ui::RectTransformUtility::ScreenRect(rect).center();
        return true;
    }
    return false;
}

// The centre of an object on the screen, when it is shown there.
bool CentreOf(const GameObject* go, Vector2& centre) {
    if (go == nullptr || !go->activeInHierarchy()) return false;
    auto* rect = go->GetComponent<ui::RectTransform>();
    if (rect == nullptr || !ui::RectTransformUtility::IsInScreenSpace(rect)) return false;
    centre = ui::RectTransformUtility::ScreenRect(rect).center();
    return true;
}

// The shown button of type T under a screen or popup.
template <typename T>
bool ButtonUnder(const GameObject* root, Vector2& centre) {
    if (root == nullptr) return false;
    for (T* button : root->GetComponentsInChildren<T>(false))
        if (CentreOf(button->gameObject(), centre)) return true;
    return false;
}

bool SprintButtonCentre(Vector2& centre) {
    UIScreenController* ui = UIScreenController::Instance();
    auto* screen =
        ui != nullptr ? dynamic_cast<MatchIngameScreen*>(ui->GetScreenFromCache("MatchIngameUI")) : nullptr;
    return screen != nullptr && CentreOf(screen->energyBtn, centre);
}

// The save-me offer's keys button and the price it shows, when both are on the screen.
bool KeysOffer(Vector2& centre, int& price) {
    for (SaveMeButton* button : Object::FindObjectsOfType<SaveMeButton>()) {
        if (button->onClick != SaveMeButton::Action::Keys || button->saveMePrice == nullptr ||
            !button->gameObject()->activeInHierarchy())
            continue;
        const std::string& shown = button->saveMePrice->text();
        const auto [end, failed] = std::from_chars(shown.data(), shown.data() + shown.size(), price);
        if (failed != std::errc() || end != shown.data() + shown.size()) continue;
        if (CentreOf(button->gameObject(), centre)) return true;
    }
    return false;
}

bool TopScreenIs(const char* name) {
    UIScreenController* ui = UIScreenController::Instance();
    return ui != nullptr && ui->GetTopScreenName() == name;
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

SwipeDir Autopilot::ShownHint() {
    // The hint's first moving part, found once per in-run screen: the screen shows the hint by
    // showing the part's parent and turns the part toward the swipe it asks for.
    static Ref<Transform> part;
    if (!part) {
        UIScreenController* ui = UIScreenController::Instance();
        UIBaseScreen* screen = ui != nullptr ? ui->GetScreenFromCache("IngameUI") : nullptr;
        Transform* root = screen != nullptr ? screen->transform()->Find("TeacHua") : nullptr;
        Animation* first =
            root != nullptr ? root->gameObject()->GetComponentInChildren<Animation>(true) : nullptr;
        if (first == nullptr) return SwipeDir::None;
        part = first->transform();
    }
    if (!part->gameObject()->activeInHierarchy()) return SwipeDir::None;
    // The part points along its own x axis.
    const Vector3 d = part->localRotation() * Vector3(1.0f, 0.0f, 0.0f);
    if (std::fabs(d.x) >= std::fabs(d.y)) return d.x > 0.0f ? SwipeDir::Right : SwipeDir::Left;
    return d.y > 0.0f ? SwipeDir::Up : SwipeDir::Down;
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

bool Autopilot::QueueSprintTap() {
    Vector2 at;
    if (!SprintButtonCentre(at)) return false;
    QueueTapAt(at.x, at.y);
    return true;
}

Autopilot::Action Autopilot::Look() {
    if (cooldown_ > 0) --cooldown_;
    if (rollFrames_ > 0) --rollFrames_;
    UIScreenController* ui = UIScreenController::Instance();
    if (ui == nullptr) return Action::None;
    Character* runner = Character::Instance();
    if (runner != nullptr) Watch(*runner);
    // A finger still on the glass finishes its gesture first.
    if (cooldown_ > 0 || Input::QueuedCount() > 0) return Action::None;
    // A popup over the run (the save-me offer) comes first.
    if (!ui->GetCurrentPopupName().empty() || !(TopScreenIs("IngameUI") || TopScreenIs("MatchIngameUI")))
        return OnMenus();
    if (race_ && TopScreenIs("MatchIngameUI")) {
        // A full energy bar shows the sprint button: a player taps it.
        if (QueueSprintTap()) {
            ++gestures_;
            cooldown_ = kGestureGap;
            return Action::Tap;
        }
    }
    const SwipeDir hint = ShownHint();
    if (hint != SwipeDir::None) return Swipe(hint);
    TrackController* track = TrackController::Instance();
    if (runner == nullptr || track == nullptr) return Action::None;
    return OnTrack(*runner, *track);
}

void Autopilot::Watch(const Character& runner) {
    // The speed as the player sees it: how far the runner got since the last frame; and how fast it
    // rises or falls.
    const Vector3 p = runner.transform()->position();
    moved_ = (p.z - lastZ_) * 60.0f;
    climb_ = (p.y - lastY_) * 60.0f;
    lastZ_ = p.z;
    lastY_ = p.y;
    if (moved_ > 30.0f && moved_ < 600.0f) speed_ = speed_ <= 0.0f ? moved_ : speed_ * 0.7f + moved_ * 0.3f;
}

Autopilot::Action Autopilot::OnMenus() {
    Vector2 at;
    // The save-me offer: keys at the price its button shows while they last when revives are wanted,
    // else the decline. No screen shows the key balance, so the player's own count stands in for it.
    int price = 0;
    const bool revive =
        acceptRevives_ && KeysOffer(at, price) && GameDataInfo::Instance().amountOfKeys() >= price;
    if (revive || ButtonCentre<SaveMeCancelButton>(at)) {
        QueueTapAt(at.x, at.y);
        ++gestures_;
        cooldown_ = 20;  // the offer ignores a decline in its first half second
        return Action::Tap;
    }
    if (AfterRun(at)) {
        QueueTapAt(at.x, at.y);
        ++gestures_;
        // The next offer of the screen comes after its own animations.
        cooldown_ = 30;
        return Action::Tap;
    }
    // The title screen leads on at a tap, once it is ready.
    if (TopScreenIs("CoverUI") && ButtonCentre<CoverUI>(at)) {
        QueueTapAt(at.x, at.y);
        ++gestures_;
        cooldown_ = kCoverTapGap;
        return Action::Tap;
    }
    if (Action visit = Action::None; VisitLeaderboard(visit)) return visit;
    const StartGameButton::GameMessage start = race_ ? StartGameButton::GameMessage::StartNewRun_Race
                                                     : StartGameButton::GameMessage::StartNewRun_Endless;
    if (startPressed_ || !TopScreenIs("FrontUI") ||
        !ButtonCentre<StartGameButton>(at,
                                       [start](const StartGameButton& b) { return b.messageType == start; }))
        return Action::None;
    startPressed_ = true;
    QueueTapAt(at.x, at.y);
    ++gestures_;
    cooldown_ = kGestureGap;
    return Action::Tap;
}

bool Autopilot::VisitLeaderboard(Action& action) {
    // The menu's list, its leaderboard entry, a look at the list once it has loaded (or after ten
    // seconds and a half without it), and back.
    constexpr int kReadAfter = 60;
    // A player looks at the menu for ten seconds first: the login goes out after five.
    constexpr int kMenuLook = 600;
    constexpr int kLoadingPatience = 630;
    // A tap that opened nothing in five seconds: the player gives up and plays.
    constexpr int kTapPatience = 300;
    if (!leaderboard_ || boardStep_ > 3) return false;
    UIScreenController* ui = UIScreenController::Instance();
    auto part = [ui](const char* screen, const char* path) -> GameObject* {
        const UIBaseScreen* shown = ui->GetScreenFromCache(screen);
        if (shown == nullptr) return nullptr;
        Transform* found = shown->transform()->Find(path);
        return found != nullptr ? found->gameObject() : nullptr;
    };
    Vector2 at;
    const bool popup = !ui->GetCurrentPopupName().empty();
    switch (boardStep_) {
        case 0:
            if (popup || !TopScreenIs("FrontUI")) return false;
            if (++boardFrames_ < kMenuLook) return true;
            if (!CentreOf(part("FrontUI", "More/Home"), at)) return false;
            break;
        case 1:
            if (!CentreOf(part("FrontUI", "More/List/Rank"), at)) {
                if (++boardFrames_ > kMenuLook + kTapPatience) boardStep_ = kBoardMissed;
                return true;
            }
            boardFrames_ = 0;
            break;
        case 2:
            if (!TopScreenIs("FriendsUI")) {
                if (++boardFrames_ > kTapPatience) boardStep_ = kBoardMissed;
                return true;
            }
            ++boardFrames_;
            if (boardFrames_ < kReadAfter ||
                (ui->GetCurrentPopupName() == "RankLoadingPopup" && boardFrames_ < kLoadingPatience))
                return true;
            ++boardStep_;
            return true;
        default:
            // One frame to read the list, then back.
            if (!CentreOf(part("FriendsUI", "Back"), at)) return true;
            break;
    }
    ++boardStep_;
    QueueTapAt(at.x, at.y);
    ++gestures_;
    cooldown_ = 10;
    action = Action::Tap;
    return true;
}

bool Autopilot::AfterRun(Vector2& at) const {
    UIScreenController* ui = UIScreenController::Instance();
    const std::string popup = ui->GetCurrentPopupName();
    // The new-best and jigsaw popups' close buttons, the rating offer's (a player plays on, rating
    // nothing), and the reward popup's Get.
    if (popup == "HighScorePopup" || popup == "JigsawPopup" || popup == "RatePopup") {
        const UIBaseScreen* screen = ui->GetScreenFromCache(popup);
        return screen != nullptr && ButtonUnder<UIButtonChangeScreen>(screen->gameObject(), at);
    }
    if (popup == "GetFreeRewardPopup") {
        const UIBaseScreen* screen = ui->GetScreenFromCache(popup);
        const auto* reward = dynamic_cast<const GetFreeRewardPopup*>(screen);
        return reward != nullptr && reward->getButton != nullptr &&
               CentreOf(reward->getButton->gameObject(), at);
    }
    if (!popup.empty() || !TopScreenIs("EndlessGameoverUI")) return false;
    // The game-over screen: the claim while it is offered, then the close button home.
    const auto* screen = dynamic_cast<const GameOverScreen*>(ui->GetScreenFromCache("EndlessGameoverUI"));
    if (screen == nullptr || screen->newUI == nullptr) return false;
    const GameOverNewUI& offers = *screen->newUI;
    if (offers.downGo != nullptr && offers.downGo->activeInHierarchy() && CentreOf(offers.claimGo, at))
        return true;
    return CentreOf(offers.closeGo, at);
}

void Autopilot::ReadLane(Lane& lane, float z, float feet, float range, const Character& runner) const {
    const Vector3 forward(0.0f, 0.0f, 1.0f);
    lane.count = 0;
    lane.reward = false;
    // From behind the runner, so that what stands beside it is seen too.
    float from = z - 6.0f;
    const float end = z + range;
    while (lane.count < static_cast<int>(lane.seen.size()) && from < end) {
        RaycastHit best;
        float nearest = 1e9f;
        for (int k = 0; k < kRayCount; ++k) {
            // Heights above the street, and above the runner's feet when it is up on something.
            const float y = k < kStreetRays ? lane.floor + kRays[k] : feet + kRays[k - kStreetRays];
            if (k >= kStreetRays && feet - lane.floor < 2.0f) break;
            RaycastHit hit;
            float at = from;
            float d = Cast(Vector3(lane.x, y, at), forward, end - at, hit);
            // The runner's own body is looked past.
            if (d < 1e8f && hit.collider != nullptr && hit.collider->gameObject() == runner.gameObject()) {
                at = hit.point.z + 4.5f;
                d = at < end ? Cast(Vector3(lane.x, y, at), forward, end - at, hit) : 1e9f;
                if (d < 1e8f) d += at - from;
            }
            if (d < nearest && hit.collider != nullptr) {
                nearest = d;
                best = hit;
            }
        }
        if (best.collider == nullptr) break;
        const Bounds b = best.collider->bounds();
        Obstacle o;
        o.nearZ = b.min().z - z;
        o.farZ = std::max(b.max().z, from + 0.5f) - z;
        o.top = b.max().y - lane.floor;
        o.bottom = b.min().y - lane.floor;
        if (best.normal.y > 0.3f && best.normal.z < 0.0f)
            o.kind = Kind::Slope;  // a face that rises toward the runner: run up it
        else if (o.bottom >= kStandHeight - 0.2f)
            o.kind = o.bottom < kStandHeight + 1.5f ? Kind::Roll : Kind::Roof;
        else
            o.kind = o.top <= kJumpable ? Kind::Jump : Kind::Wall;
        // The next look starts inside this obstacle's far end, so that one right behind it is met.
        from = std::max(b.max().z - 0.01f, from + 0.5f);
        // Under a ramp's high end the look goes on below it, to the roof it leads onto.
        if (o.kind == Kind::Slope) from = std::max(b.min().z + 0.8f * (b.max().z - b.min().z), from - 10.0f);
        o.collider = best.collider;
        o.worldNearZ = b.min().z;
        o.x = b.center.x;
        lane.seen[lane.count++] = o;
    }
    // Walls along its sides, which keep the runner from crossing in or out there.
    lane.wallCount = 0;
    for (float side : {-9.0f, 9.0f}) {
        float at = z - 6.0f;
        while (at < end && lane.wallCount < static_cast<int>(lane.walls.size())) {
            RaycastHit hit;
            if (Cast(Vector3(lane.x + side, feet + 5.0f, at), forward, end - at, hit) >= 1e8f ||
                hit.collider == nullptr)
                break;
            const Bounds b = hit.collider->bounds();
            if (b.size().x < 4.0f && b.size().z > 8.0f)
                lane.walls[lane.wallCount++] = {b.min().z - z, b.max().z - z};
            at = std::max(b.max().z + 0.01f, at + 0.5f);
        }
    }
    // Coins and power-ups in reach.
    float at = z + kReach;
    float reach = 120.0f;
    for (int i = 0; i < lane.count; ++i)
        if (lane.seen[i].kind == Kind::Wall) reach = std::min(reach, lane.seen[i].nearZ);
    for (int i = 0; i < 3 && at < z + reach; ++i) {
        RaycastHit hit;
        if (!Physics::Raycast(Vector3(lane.x, lane.floor + 4.0f, at), forward, hit, z + reach - at,
                              Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide) ||
            hit.collider == nullptr)
            break;
        if (hit.collider->isTrigger() && hit.collider->gameObject()->GetComponent<IPickup>() != nullptr) {
            lane.reward = true;
            break;
        }
        at = hit.point.z + 0.5f;
    }
}

void Autopilot::Oncoming(int lanes, float speed) {
    std::array<Sighting, 24> now{};
    int count = 0;
    for (int l = 0; l < lanes; ++l) {
        Lane& lane = lanes_[l];
        for (int i = 0; i < lane.count; ++i) {
            Obstacle& o = lane.seen[i];
            if (count < static_cast<int>(now.size())) now[count++] = Sighting{o.collider, o.worldNearZ, o.x};
            for (int k = 0; k < sightingCount_; ++k) {
                if (sightings_[k].collider != o.collider) continue;
                if (std::fabs(sightings_[k].x - o.x) > 0.05f && o.kind == Kind::Jump) {
                    bool known = false;
                    for (const Ref<Collider>& s : sweepers_)
                        known = known || s.Get() == o.collider;
                    for (Ref<Collider>& s : sweepers_) {
                        if (known || s) continue;
                        s = const_cast<Collider*>(o.collider);
                        known = true;
                    }
                }
                const float closing = (sightings_[k].worldNearZ - o.worldNearZ) * 60.0f;
                if (closing > 5.0f && closing < 600.0f && o.nearZ > 0.0f) {
                    const float scale = speed / (speed + closing);
                    const float length = o.farZ - o.nearZ;
                    o.nearZ *= scale;
                    o.farZ = o.nearZ + length * scale;
                }
                break;
            }
        }
    }
    sightings_ = now;
    sightingCount_ = count;
}

void Autopilot::Sweepers(int lanes, float z) {
    for (Ref<Collider>& s : sweepers_) {
        Collider* c = s.Get();
        if (c == nullptr) continue;
        const Bounds b = c->bounds();
        // What is no longer shown is gone; a collider's own switch is not for the eye.
        if (!c->gameObject()->activeInHierarchy() || b.max().z + kReach < z) {
            s = nullptr;
            continue;
        }
        for (int l = 0; l < lanes; ++l) {
            Lane& lane = lanes_[l];
            bool seen = false;
            for (int i = 0; i < lane.count; ++i)
                seen = seen || lane.seen[i].collider == c;
            if (seen || lane.count >= static_cast<int>(lane.seen.size())) continue;
            Obstacle o;
            o.kind = Kind::Jump;
            o.nearZ = b.min().z - z;
            o.farZ = b.max().z - z;
            o.top = b.max().y - lane.floor;
            o.bottom = b.min().y - lane.floor;
            o.collider = c;
            o.worldNearZ = b.min().z;
            o.x = lane.x;
            int at = lane.count;
            while (at > 0 && lane.seen[at - 1].nearZ > o.nearZ) {
                lane.seen[at] = lane.seen[at - 1];
                --at;
            }
            lane.seen[at] = o;
            ++lane.count;
        }
    }
}

bool Autopilot::WayClear(float fromX, float toX, float feet, float z, float crossing) const {
    // The runner sweeps across the lanes as it runs on: at each point of the change the side look
    // reaches only as far as its body has come by then.
    const float dx = toX - fromX;
    const Vector3 side(dx > 0.0f ? 1.0f : -1.0f, 0.0f, 0.0f);
    for (float f : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        const float reach = std::min(std::fabs(dx) * f + kReach + 0.3f, std::fabs(dx) + 0.5f);
        const float dz = f == 0.0f ? -1.5f : crossing * f;
        for (float h : {2.0f, 5.0f, 7.5f}) {
            if (Cast(Vector3(fromX, feet + h, z + dz), side, reach) < reach) return false;
        }
    }
    return true;
}

float Autopilot::Flight::At(float t) const {
    const float dt = t - t0;
    return dt <= 0.0f ? h0 : std::max(base, h0 + v0 * dt - 0.5f * kGravity * dt * dt);
}

float Autopilot::Flight::Landing() const {
    const float above = h0 - base;
    if (above <= 0.0f && v0 <= 0.0f) return t0;
    return t0 + (v0 + std::sqrt(std::max(0.0f, v0 * v0 + 2.0f * kGravity * above))) / kGravity;
}

bool Autopilot::UnderRoof(const Lane& lane, const Flight& jump, float speed) {
    const float end = jump.Landing();
    for (int i = 0; i < lane.count; ++i) {
        const Obstacle& o = lane.seen[i];
        if (o.bottom < kStandHeight + 1.5f || o.bottom <= jump.base + kStandHeight) continue;
        const float in = std::max((o.nearZ - kReach) / speed, jump.t0);
        const float out = std::min((o.farZ + kReach) / speed, end);
        if (in >= out) continue;
        const float t = std::clamp(jump.t0 + jump.v0 / kGravity, in, out);
        if (std::max({jump.At(in), jump.At(out), jump.At(t)}) + kStandHeight >= o.bottom - kClearance)
            return true;
    }
    return false;
}

void Autopilot::Plan(Lane& lane, float speed, const Flight& now, float supportEnd) const {
    Course course;
    course.flight = now;
    course.supportEnd = supportEnd;
    course.rollEnd = rollFrames_ / 60.0f;
    const Outcome o = PlanFrom(lane, 0, course, speed, 0);
    lane.blocked = o.blocked;
    lane.move = o.move;
    lane.moveAt = o.moveAt;
    lane.moves = o.moves;
}

Autopilot::Outcome Autopilot::PlanFrom(const Lane& lane, int from, Course c, float speed, int depth) const {
    // Walks the lane's obstacles in order with the runner's course: each is passed over, landed on
    // (a station, a train's roof, a ramp's front) and run along, jumped at the best moment still
    // open, rolled under, or it is where the lane is blocked. Landing on a top in the air may be
    // quickened by a roll, when what follows needs a jump from that top.
    const float v0 = std::sqrt(2.0f * kGravity * kJumpHeight);
    const float apex = v0 / kGravity;
    const float gap = 3.0f / 60.0f;  // a gesture's own frames
    Outcome result;
    auto first = [&result](SwipeDir move, float at) {
        if (result.moves++ == 0) {
            result.move = move;
            result.moveAt = at;
        }
    };
    for (int i = from; i < lane.count; ++i) {
        const Obstacle& o = lane.seen[i];
        const float in = (o.nearZ - kReach) / speed;
        const float out = (o.farZ + kReach) / speed;
        if (out <= 0.0f) continue;
        // What the runner stood on ends before this one: it comes down to the street.
        if (c.supportEnd < in) {
            c.flight = Flight{c.supportEnd, c.flight.At(c.supportEnd), std::min(c.flight.v0, 0.0f), 0.0f};
            c.supportEnd = 1e9f;
        }
        const float base = c.flight.base;
        const float start = std::max(in, 0.0f);
        const bool landable = o.farZ - o.nearZ >= 10.0f && o.bottom < 1.0f;
        auto above = [&](const Flight& f, float t) { return f.At(t) > o.top + kClearance; };
        // Passes over it, or comes down on its top and runs along it.
        auto lands = [&](const Flight& f) {
            return above(f, start) && (landable || (above(f, out) && out <= f.Landing()));
        };
        auto landOn = [&](Course& k, const Flight& f) {
            k.flight = f;
            if (landable && !(above(f, out) && out <= f.Landing())) {
                k.flight.base = o.top;
                k.supportEnd = out;
            }
        };
        if (o.top <= base + kClearance && c.flight.At(start) >= base - kClearance) {
            // Below the runner; one as high as what it stands on carries it on.
            if (landable && o.top >= base - 1.0f && c.supportEnd < 1e8f && in <= c.supportEnd)
                c.supportEnd = std::max(c.supportEnd, out);
            continue;
        }
        if (o.kind == Kind::Slope && c.flight.At(start) <= o.top + kClearance) {
            // Run up: from its far end on the runner stands at its top.
            c.flight = Flight{out, o.top, 0.0f, o.top};
            c.supportEnd = out;
            continue;
        }
        const float bottom = o.bottom - base;
        if (bottom >= kStandHeight - 0.2f) {
            if (bottom >= kStandHeight + 1.5f) {
                // A roof: passed under standing, met by a jump under it.
                const float t = std::clamp(c.flight.t0 + c.flight.v0 / kGravity, start, out);
                const float peak = std::max({c.flight.At(start), c.flight.At(out), c.flight.At(t)});
                if (peak + kStandHeight < o.bottom - kClearance) continue;
                // In the air (a jump, a hop after a stumble): a roll brings it down in time.
                const float roll = std::max({kSwipeDelay, c.notBefore - 2.0f * gap, c.rollEnd});
                const float h = c.flight.At(roll);
                if (h > base + 0.3f && roll < in) {
                    const Flight down{roll, h, -v0, base};
                    const float low = std::max(down.At(start), down.At(std::min(start, out)));
                    if (low + kStandHeight < o.bottom - kClearance) {
                        first(SwipeDir::Down, roll - kSwipeDelay);
                        c.rollEnd = roll + kRollTime;
                        c.flight = Flight{down.Landing(), base, 0.0f, base};
                        continue;
                    }
                }
            } else {
                // Over the head: rolled under from just before it, brought down first when in the air.
                if (lands(c.flight)) continue;
                if (c.rollEnd >= out && c.flight.At(start) + kRollHeight <= o.bottom - kClearance) {
                    // A jump ends the roll: not before the runner is out from under it.
                    c.notBefore = std::max(c.notBefore, out);
                    continue;
                }
                const float roll = std::max({kSwipeDelay, in - 0.25f, c.notBefore - 2.0f * gap});
                if (out <= roll + kRollTime - 0.05f) {
                    const float h = c.flight.At(roll);
                    const Flight down{roll, h, h > base ? -v0 : 0.0f, base};
                    if (down.At(start) + kRollHeight <= o.bottom - kClearance) {
                        first(SwipeDir::Down, roll - kSwipeDelay);
                        c.rollEnd = roll + kRollTime;
                        c.flight = Flight{down.Landing(), base, 0.0f, base};
                        c.notBefore = std::max(c.notBefore, out);
                        continue;
                    }
                }
            }
            result.blocked = std::max(o.nearZ, 0.0f);
            return result;
        }
        if (lands(c.flight)) {
            // Reached in the air: on a top with something to jump right behind it, a roll brings the
            // runner down on it at once; either way the rest is planned from there.
            Course natural = c;
            landOn(natural, c.flight);
            Outcome rest = PlanFrom(lane, i + 1, natural, speed, depth + 1);
            if (landable && depth < 3 && rest.blocked < 1e8f && c.flight.At(start) > o.top + kClearance) {
                // Once the runner's whole body is over the top's front edge.
                const float roll =
                    std::max({kSwipeDelay, (o.nearZ + kReach) / speed + 1.0f / 60.0f, c.notBefore});
                if (roll < out && c.rollEnd < roll) {
                    Course quick = c;
                    const float h = c.flight.At(roll);
                    quick.flight = Flight{roll, h, -v0, o.top};
                    quick.flight = Flight{quick.flight.Landing(), o.top, 0.0f, o.top};
                    quick.supportEnd = out;
                    quick.rollEnd = roll + kRollTime;
                    quick.notBefore = quick.flight.t0 + gap;
                    const Outcome rolled = PlanFrom(lane, i + 1, quick, speed, depth + 1);
                    if (rolled.blocked > rest.blocked) {
                        first(SwipeDir::Down, roll - kSwipeDelay);
                        result.moves += rolled.moves;
                        result.blocked = rolled.blocked;
                        return result;
                    }
                }
            }
            if (rest.moves > 0) first(rest.move, rest.moveAt);
            result.moves += std::max(rest.moves - 1, 0);
            result.blocked = rest.blocked;
            return result;
        }
        // A jump from what the runner stands on, when it can clear the top: its highest point over the
        // obstacle, just in time for its front edge, or as soon as it can.
        const float rise = o.top + kClearance + 0.3f - base;
        if (rise < kJumpHeight) {
            const float earliest = std::max({kSwipeDelay, c.flight.Landing() + 1.0f / 60.0f, c.notBefore});
            const float edge =
                in - (v0 - std::sqrt(std::max(0.0f, v0 * v0 - 2.0f * kGravity * rise))) / kGravity;
            // Of the moments open, the one that leads furthest.
            Outcome best;
            best.blocked = -1.0f;
            float bestAt = 0.0f;
            // A top to land on is jumped at as late as its edge allows, which keeps a roll down on it
            // and the next jump open; one to pass over, with the highest point over it.
            const float centred = std::max(earliest, 0.5f * (in + out) - apex);
            const float late = std::max(earliest, edge - 0.02f);
            const float order[] = {landable ? late : centred, landable ? centred : late, earliest};
            for (float at : order) {
                const Flight jump{at, base, v0, base};
                if (!lands(jump) || UnderRoof(lane, jump, speed)) continue;
                Course next = c;
                next.flight = jump;
                next.notBefore = at + gap;
                // From the jump on, this obstacle is met in the air.
                const Outcome rest = PlanFrom(lane, i, next, speed, depth + 1);
                if (rest.blocked > best.blocked) {
                    best = rest;
                    bestAt = at;
                }
                if (rest.blocked >= 1e8f || depth >= 2) break;
            }
            if (best.blocked >= 0.0f) {
                first(SwipeDir::Up, bestAt - kSwipeDelay);
                result.moves += best.moves;
                result.blocked = best.blocked;
                return result;
            }
        }
        result.blocked = std::max(o.nearZ, 0.0f);
        return result;
    }
    return result;
}

int Autopilot::Route(int cur, int lanes, float range, bool canChangeNow, float feet) const {
    // The lanes in steps of track: where each is blocked (what fills it from where its own plan
    // stops), and where a change must not end (just before an obstacle to jump or roll under).
    constexpr float kStep = 5.0f;
    // A change ends this far before an obstacle to jump or roll under at least: the move for it may
    // come while the runner still crosses.
    constexpr float kSettle = 12.0f;
    constexpr int kMax = 96;
    const int steps = std::min(kMax - 1, static_cast<int>(range / kStep));
    bool open[3][kMax];
    bool settle[3][kMax];
    // Where a lane can be entered from the side: not beside a ramp or a train higher than the feet.
    bool enter[3][kMax];
    // Where walls along a lane's sides keep the runner from crossing in or out.
    bool walled[3][kMax];
    for (int l = 0; l < lanes; ++l) {
        const Lane& lane = lanes_[l];
        for (int k = 0; k <= steps; ++k)
            open[l][k] = settle[l][k] = enter[l][k] = true;
        for (int k = 0; k <= steps; ++k)
            walled[l][k] = false;
        auto mark = [&](bool(&row)[kMax], float from, float to) {
            const int a = std::max(0, static_cast<int>(std::floor(from / kStep)));
            const int b = std::min(steps, static_cast<int>(std::ceil(to / kStep)));
            for (int k = a; k <= b; ++k)
                row[k] = false;
        };
        for (int w = 0; w < lane.wallCount; ++w) {
            const int a = std::max(0, static_cast<int>(std::floor((lane.walls[w][0] - kReach) / kStep)));
            const int b = std::min(steps, static_cast<int>(std::ceil((lane.walls[w][1] + kReach) / kStep)));
            for (int k = a; k <= b; ++k)
                walled[l][k] = true;
        }
        for (int i = 0; i < lane.count; ++i) {
            const Obstacle& o = lane.seen[i];
            const float above = feet - lane.floor;
            if (o.kind == Kind::Slope && above < o.top - 1.0f) {
                // From where its face rises above the feet.
                const float from = o.nearZ + (o.farZ - o.nearZ) * std::max(above - 1.0f, 0.0f) / o.top;
                mark(enter[l], from - kReach, o.farZ + kReach);
            } else if (o.top > kJumpable && o.bottom < 1.0f && above < o.top - 1.0f) {
                mark(enter[l], o.nearZ - kReach, o.farZ + kReach);
            }
            if (o.nearZ < lane.blocked - 0.1f) {
                // Only what asks for a move; a ramp and the roof it leads onto ask for none.
                mark(settle[l], o.nearZ - kSettle, o.farZ);
                continue;
            }
            if (o.nearZ <= lane.blocked + 0.1f || o.top > kJumpable)
                mark(open[l], o.nearZ - kReach - 1.0f, o.farZ + kReach);
            else
                mark(settle[l], o.nearZ - kSettle, o.farZ);
        }
    }
    // Counts of the steps that break each rule, up to each step, so that every range below is read
    // in two looks (the route is planned every frame).
    int shut[3][kMax + 1];
    int unsettled[3][kMax + 1];
    int barred[3][kMax + 1];  // not enterable, or walled
    int walls[3][kMax + 1];
    for (int l = 0; l < lanes; ++l) {
        shut[l][0] = unsettled[l][0] = barred[l][0] = walls[l][0] = 0;
        for (int k = 0; k <= steps; ++k) {
            shut[l][k + 1] = shut[l][k] + (open[l][k] ? 0 : 1);
            unsettled[l][k + 1] = unsettled[l][k] + (settle[l][k] ? 0 : 1);
            barred[l][k + 1] = barred[l][k] + (enter[l][k] && !walled[l][k] ? 0 : 1);
            walls[l][k + 1] = walls[l][k] + (walled[l][k] ? 1 : 0);
        }
    }
    // Whether no step from `from` to `to` (clipped to the planned steps) counts in `row`.
    auto none = [steps](const int(&row)[kMax + 1], int from, int to) {
        from = std::max(from, 0);
        to = std::min(to, steps);
        return from > to || row[to + 1] == row[from];
    };
    auto clear = [&](int l, int from, int to) { return none(shut[l], from, to); };
    // Forward over the steps: for each lane and step, whether the runner can be there, and on the best
    // way there its first change (direction and step) and how many changes it made.
    struct Way {
        bool reached = false;
        int firstDir = 0;
        int firstStep = 1 << 20;
        int changes = 0;
    };
    Way way[3][kMax];
    auto better = [](const Way& a, const Way& b) {
        if (!b.reached) return true;
        if (a.changes != b.changes) return a.changes < b.changes;
        return a.firstStep < b.firstStep;
    };
    constexpr int kChange = 6;  // a change covers kCrossing
    if (open[cur][0]) way[cur][0].reached = true;
    int bestStep = -1;
    Way best;
    for (int k = 0; k <= steps; ++k) {
        for (int l = 0; l < lanes; ++l) {
            const Way& w = way[l][k];
            if (!w.reached) continue;
            if (k > bestStep || (k == bestStep && better(w, best))) {
                bestStep = k;
                best = w;
            }
            if (k + 1 <= steps && open[l][k + 1] && better(w, way[l][k + 1])) way[l][k + 1] = w;
            if (k == 0 && !canChangeNow) continue;
            for (int n : {l - 1, l + 1}) {
                if (n < 0 || n >= lanes || k + kChange > steps + kChange) continue;
                // Out of this lane over the first half of the change, into the next over the second.
                if (!clear(l, k, k + 3) || !clear(n, k + 3, k + kChange + 1)) continue;
                const int at = std::min(k + kChange, steps);
                if (!none(unsettled[n], k + 3, at) || !none(barred[n], k + 2, k + kChange + 1) ||
                    !none(walls[l], k, k + 3))
                    continue;
                Way next = w;
                next.reached = true;
                ++next.changes;
                if (w.changes == 0) {
                    next.firstDir = n - l;
                    next.firstStep = k;
                }
                if (better(next, way[n][at])) way[n][at] = next;
            }
        }
    }
    return bestStep >= 0 && best.firstStep == 0 ? best.firstDir : 0;
}

Autopilot::Action Autopilot::OnTrack(Character& runner, TrackController& track) {
    const Vector3 p = runner.transform()->position();
    if (moved_ <= 1.0f) {
        // Not running yet, or pressed against what it ran into: a player jumps onto it, or else
        // tries a lane beside.
        if (speed_ <= 0.0f || ++stuck_ < 6) return Action::None;
        const int tries = stuck_ / 20;
        if (stuck_ % 20 != 6) return Action::None;
        if (tries % 2 == 0) return Swipe(SwipeDir::Up);
        const int lanes = track.NumberOfTracks();
        int nearest = 0;
        for (int i = 1; i < lanes; ++i)
            if (std::fabs(track.GetPosition(track.GetTrackX(i), p.z).x - p.x) <
                std::fabs(track.GetPosition(track.GetTrackX(nearest), p.z).x - p.x))
                nearest = i;
        const int side = (tries / 2) % 2 == 0 ? -1 : 1;
        const int dir = nearest + side >= 0 && nearest + side < lanes ? side : -side;
        lane_ = nearest + dir;
        return Swipe(dir < 0 ? SwipeDir::Left : SwipeDir::Right);
    }
    stuck_ = 0;
    const float climb = climb_;
    const float speed = std::max(speed_, 60.0f);
    const int lanes = std::min(track.NumberOfTracks(), static_cast<int>(lanes_.size()));
    if (lanes <= 0) return Action::None;

    // Where the rails lie on the street the runner is on.
    for (int i = 0; i < lanes; ++i)
        lanes_[i].x = track.GetPosition(track.GetTrackX(i), p.z).x;
    const float spacing = lanes > 1 ? std::fabs(lanes_[1].x - lanes_[0].x) : 20.0f;
    // The lane the runner is in or on its way to: the one it was sent to, unless it came to stand in
    // another (a side hit throws it back).
    int nearest = 0;
    for (int i = 1; i < lanes; ++i)
        if (std::fabs(lanes_[i].x - p.x) < std::fabs(lanes_[nearest].x - p.x)) nearest = i;
    const bool settled = std::fabs(lanes_[nearest].x - p.x) < 0.5f;
    if (lane_ < 0 || lane_ >= lanes ||
        (settled && nearest != lane_ && std::fabs(lanes_[lane_].x - p.x) > spacing * 0.95f))
        lane_ = nearest;
    const int cur = lane_;

    const float range = std::max(160.0f, speed * 1.8f);
    // The street under each lane, and what the runner stands on.
    const Vector3 downward(0.0f, -1.0f, 0.0f);
    RaycastHit under;
    const float down =
        Cast(Vector3(p.x, p.y + 0.5f, p.z), downward, 200.0f, under, Physics::DefaultRaycastLayers);
    const float groundY = down < 1e8f ? p.y + 0.5f - down : p.y;
    // Higher than any jump of its own, the runner is carried by a power-up (a flight, a spring, a pad,
    // a rope): the player waits until it is down again. A boost on the ground is steered as a run.
    if (p.y - groundY > kCarriedHeight) return Action::None;
    for (int i = 0; i < lanes; ++i) {
        Lane& lane = lanes_[i];
        const float d = Cast(Vector3(lane.x, p.y + 40.0f, p.z), downward, 400.0f, 1 << kGroundLayer);
        lane.floor = d < 1e8f ? p.y + 40.0f - d : groundY;
        ReadLane(lane, p.z, p.y, range, runner);
    }
    Oncoming(lanes, speed);
    Sweepers(lanes, p.z);
    for (int i = 0; i < lanes; ++i) {
        Lane& lane = lanes_[i];
        const float h = p.y - lane.floor;
        const bool standing = std::fabs(p.y - groundY) < 0.3f && std::fabs(climb) < 5.0f;
        Flight now{0.0f, standing && h < 0.3f ? 0.0f : std::max(h, 0.0f), 0.0f, 0.0f};
        float supportEnd = 1e9f;
        if (i == cur && standing && under.collider != nullptr && groundY - lane.floor > 0.3f) {
            // Up on a station or a roof, until its end.
            now.base = groundY - lane.floor;
            now.h0 = now.base;  // it stands a skin's width above what it stands on
            supportEnd = (under.collider->bounds().max().z - p.z + 2.0f) / speed;
        } else if (!standing || h > 0.3f) {
            now.v0 = climb;
        }
        Plan(lane, speed, now, supportEnd);
    }
    const Lane& here = lanes_[cur];

    const bool moveDue = here.moves > 0 && here.moveAt <= 1.0f / 60.0f;
    // The way to a lane given now: clear beside the runner, and each lane on the way open long enough
    // to pass through it.
    auto passable = [&](int target) {
        const int steps = std::abs(target - cur);
        // The runner's feet over the change, which it may make coming down.
        const float t = kCrossing * static_cast<float>(steps) / speed;
        const float feet = std::max(groundY, std::min(p.y, p.y + climb * t - 0.5f * kGravity * t * t));
        return WayClear(p.x, lanes_[target].x, p.y, p.z, kCrossing * static_cast<float>(steps)) &&
               (feet >= p.y - 0.5f ||
                WayClear(p.x, lanes_[target].x, feet, p.z, kCrossing * static_cast<float>(steps)));
    };
    // The thief's aim marker over it: a player swipes down when in its lane, and goes there when the
    // way is clear and nothing ahead asks for a move.
    if (!aim_) aim_ = GameObject::Find("ThiefAim");
    if (aimWait_ > 0) --aimWait_;
    if (aim_ && aim_->activeInHierarchy() && !moveDue && here.blocked > 60.0f) {
        const Vector3 at = aim_->transform()->position();
        const float ahead = at.z - p.z;
        if (ahead > 0.0f && ahead < 40.0f) {
            if (std::fabs(at.x - p.x) < 0.5f) {
                if (aimWait_ == 0) {
                    aimWait_ = 20;
                    rollFrames_ = static_cast<int>(kRollTime * 60.0f);
                    return Swipe(SwipeDir::Down);
                }
            } else if (settled) {
                const int dir = at.x < p.x ? -1 : 1;
                if (cur + dir >= 0 && cur + dir < lanes && lanes_[cur + dir].blocked > 60.0f &&
                    passable(cur + dir)) {
                    lane_ = cur + dir;
                    rollFrames_ = 0;
                    return Swipe(dir < 0 ? SwipeDir::Left : SwipeDir::Right);
                }
            }
        }
    }
    // The route over the lanes that gets furthest: a change now when it starts with one.
    if (!moveDue || here.blocked < 40.0f) {
        // A lane change ends a roll: not while the runner is still to pass under what it rolls for.
        bool rolling = false;
        for (int i = 0; i < here.count && rollFrames_ > 0; ++i) {
            const Obstacle& o = here.seen[i];
            rolling = rolling || (o.kind == Kind::Roll && o.farZ + kReach > 0.0f &&
                                  o.nearZ - kReach < static_cast<float>(rollFrames_) / 60.0f * speed);
        }
        const int dir = Route(cur, lanes, range, std::fabs(here.x - p.x) < 6.0f && !rolling, p.y);
        if (dir != 0 && passable(cur + dir)) {
            lane_ = cur + dir;
            // A lane change ends a roll.
            rollFrames_ = 0;
            return Swipe(dir < 0 ? SwipeDir::Left : SwipeDir::Right);
        }
    }
    if (moveDue) {
        if (here.move == SwipeDir::Down) rollFrames_ = static_cast<int>(kRollTime * 60.0f);
        return Swipe(here.move);
    }
    return Action::None;
}
