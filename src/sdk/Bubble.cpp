/*
 * Moves a tappable bubble around a rectangle, turning it back at the margins, and opens a popup on
 * a tap. IsAvailable decides whether it may appear; Show applies the answer to the whole
 * component, while Update applies it to the child alone. The tap count and its date live in
 * PlayerPrefs, where DailyCheck clears the count on a new day and OnClick raises it.
 */
#include "sdk/Bubble.h"

#include "core/profile/GameDataInfo.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "sdk/BuddlePopup.h"
#include "sdk/VellSdk.h"
#include "sdk/WatchFreeViewSystem.h"
#include "ui/framework/UIScreenController.h"

namespace {
const bool registration = [] {
    engine::ComponentRegistry::Register<Bubble>("Bubble")
        .RequireTransform("RectTransform")
        .Field("widget", &Bubble::widget)
        .Field("rectTrans", &Bubble::rectTrans)
        .Field("speed", &Bubble::speed)
        .Field("child", &Bubble::child)
        .Field("canvasGroup", &Bubble::canvasGroup)
        .Field("bubbleMovedir", &Bubble::bubbleMovedir);
    return true;
}();

constexpr const char* kCount = "BubbleShowdCountToday";
}  // namespace

// Takes one number from the shared stream as a seed; later positions come from this object's own
// generator.
Bubble::Bubble() : random(engine::Random::Stream().NextUInt()) {}

bool Bubble::DailyCheck() {
    const engine::DateTime today = engine::Clock::UtcNow();
    if (engine::PlayerPrefs::GetInt("DAY") != today.Day() ||
        engine::PlayerPrefs::GetInt("MONTH") != today.Month() ||
        engine::PlayerPrefs::GetInt("YEAR") != today.Year()) {
        engine::PlayerPrefs::SetInt("DAY", today.Day());
        engine::PlayerPrefs::SetInt("MONTH", today.Month());
        engine::PlayerPrefs::SetInt("YEAR", today.Year());
        engine::PlayerPrefs::SetInt(kCount, 0);
    }
    // Counts 0 to 4 pass; the fifth tap stores 5 and fails the check until the date changes.
    return engine::PlayerPrefs::GetInt(kCount) < kTapsPerDay;
}

bool Bubble::IsAvailable() {
    // DailyCheck can write to PlayerPrefs, and as the last operand it runs only when a video is
    // ready and the cooldown is over.
    return VellSdk::Instance().HasRewardAd(GameDataInfo::videoTag) &&
           WatchFreeViewSystem::Instance().IsCoolingDownOver(0) && DailyCheck();
}

void Bubble::Start() {
    ResetBubblePos();
    // It starts as its availability says; the main menu shows, hides and activates it from then on.
    Show();
}

void Bubble::SetActiveState(bool active) {
    // Hides through alpha and raycasts and leaves the game object itself active.
    if (canvasGroup != nullptr) {
        canvasGroup->SetAlpha(active ? 1.0f : 0.0f);
        canvasGroup->SetBlocksRaycasts(active);
    }
    SetEnabled(active);
}

void Bubble::Show() {
    SetActiveState(IsAvailable());
}

void Bubble::Hide() {
    SetActiveState(false);
}

void Bubble::Active(bool active) {
    if (active)
        Show();
    else
        Hide();
}

void Bubble::ResetBubblePos() {
    if (widget == nullptr || rectTrans == nullptr) return;
    const engine::Rect area = widget->rect();
    // An area too narrow for both margins gives its middle: edges at -50 and 50 make low 12 and
    // high -12, so the result is 0.
    auto between = [this](float low, float high) {
        return high > low ? low + static_cast<float>(random.NextDouble()) * (high - low)
                          : (low + high) * 0.5f;
    };
    const float x = between(area.xMin() + kMargin, area.xMax() - kMargin);
    const float y = between(area.yMin() + kMargin, area.yMax() - kMargin);
    rectTrans->SetLocalPosition(engine::Vector3(x, y, 0.0f));
}

void Bubble::Update() {
    // This return also skips the child's switching below, not just the movement.
    if (GameDataInfo::Instance().numberOfRuns() < 2) return;
    if (widget == nullptr || rectTrans == nullptr) return;
    const engine::Rect area = widget->rect();
    const engine::Vector3 p = rectTrans->localPosition();
    // The sign is set, not negated, so a bubble still past the margin on the next frame keeps
    // heading inward instead of flipping back and forth.
    if (p.x > area.xMax() - kMargin) bubbleMovedir.x = -1.0f;
    if (p.x < area.xMin() + kMargin) bubbleMovedir.x = 1.0f;
    if (p.y > area.yMax() - kMargin) bubbleMovedir.y = -1.0f;
    if (p.y < area.yMin() + kMargin) bubbleMovedir.y = 1.0f;
    // Speed applies to each axis: at 100 and a frame of 0.02 seconds, x and y each change by 2.
    rectTrans->SetLocalPosition(p + bubbleMovedir * (engine::Time::deltaTime() * speed));
    if (child == nullptr) return;
    const bool available = IsAvailable();
    if (!available && child->activeSelf())
        child->SetActive(false);
    else if (available && !child->activeSelf())
        child->SetActive(true);
}

void Bubble::OnPointerClick(engine::ui::PointerEventData&) {
    OnClick();
}

void Bubble::OnClick() {
    if (child == nullptr || !child->activeSelf()) return;
    // Counted before the popup opens, so a tap uses up one of the day's taps even if no video is
    // watched.
    engine::PlayerPrefs::SetInt(kCount, engine::PlayerPrefs::GetInt(kCount) + 1);
    if (UIScreenController* ui = UIScreenController::Instance()) ui->PushPopup(BuddlePopup::kName);
}
