/*
 * Drives a five-tab bar: it animates the change between tabs, locks tabs by the player's progress
 * and shows badges on two of them. To starts the clips and springs, Commit writes currentID after
 * a wait, and OnFinish, run when the first mark arrives, resizes the graphics and shows the label.
 * OnFinish reads currentID, so the new tab's look depends on Commit having run by then.
 * RefreshGuild sets the locks, which Update reads to decide the badges. The per-tab lists are
 * indexed by tab id and must keep that order.
 */
#include "ui/screens/BottomManager.h"

#include <cmath>
#include <functional>

#include "core/profile/GameDataInfo.h"
#include "core/profile/PropType.h"
#include "core/text/Localization.h"
#include "decoration/DataBase.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/UIGuildNotify.h"
#include "ui/framework/UIScreenController.h"
#include "ui/widgets/SpringPosition.h"

using namespace engine;

namespace {

engine::Ref<BottomManager> registered;

constexpr int kChest = 0;
constexpr int kCharacter = 1;
constexpr int kMain = 2;
constexpr int kBuild = 3;
constexpr int kPuzzle = 4;

const bool registeredFields = [] {
    ComponentRegistry::Register<BottomManager>("BottomManager")
        .Field("chestKey", &BottomManager::chestKey)
        .Field("characterKey", &BottomManager::characterKey)
        .Field("mainKey", &BottomManager::mainKey)
        .Field("buildKey", &BottomManager::buildKey)
        .Field("puzzleKey", &BottomManager::puzzleKey)
        .Field("opens", &BottomManager::opens)
        .Field("fills", &BottomManager::fills)
        .Field("fillParents", &BottomManager::fillParents)
        .Field("openSprites", &BottomManager::openSprites)
        .Field("openGraphics", &BottomManager::openGraphics)
        .Field("locks", &BottomManager::locks)
        .Field("mask", &BottomManager::mask)
        .Field("selectThumb", &BottomManager::selectThumb)
        .Field("selectThumb2", &BottomManager::selectThumb2)
        .Field("selectLbl", &BottomManager::selectLbl)
        .Field("wait", &BottomManager::wait)
        .Field("springStrength", &BottomManager::springStrength)
        .Field("fillInterval", &BottomManager::fillInterval)
        .Field("canChestOpen", &BottomManager::canChestOpen)
        .Field("chestTween", &BottomManager::chestTween)
        .Field("chestTipBg", &BottomManager::chestTipBg)
        .Field("chestTip", &BottomManager::chestTip)
        .Field("canBuild", &BottomManager::canBuild)
        .Field("buildTween", &BottomManager::buildTween)
        .Field("buildTipBg", &BottomManager::buildTipBg)
        .Field("buildTip", &BottomManager::buildTip);
    return true;
}();

// Gives null for an id outside 0 to 4 or past the end of the list: with three entries, id 3 gives
// null. Callers test for null, so a list that is too short only drops that part of the effect. T
// must be a pointer type.
template <class T>
T At(const std::vector<T>& list, int id) {
    if (id < 0 || id > 4 || id >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(id)];
}

void PlayClip(Animation* anim, const char* clip) {
    if (anim != nullptr && anim->GetClip(clip) != nullptr) anim->Play(clip);
}

// Without a guide each step counts as finished, and in Started as started, so a missing guide does
// not by itself keep a tab locked.
bool Finished(UIGuildNotify* guide, UIGuildNotify::Type type, int id) {
    return guide == nullptr || guide->IsFinished(type, id);
}

bool Started(UIGuildNotify* guide, UIGuildNotify::Type type, int id) {
    return guide == nullptr || guide->IsStart(type, id);
}

float LocalX(const Component* c) {
    return c != nullptr ? c->transform()->localPosition().x : 0.0f;
}

void SetWidth(ui::RectTransform* rect, float width) {
    if (rect != nullptr) rect->SetSizeDelta(Vector2(width, rect->sizeDelta().y));
}

}  // namespace

BottomManager* BottomManager::Instance() {
    // The search serves callers that ask before the bar's Awake has filled the reference.
    if (!registered) registered = Object::FindObjectOfType<BottomManager>(true);
    return registered.Get();
}

void BottomManager::Awake() {
    if (!registered) registered = this;
    // The numbers pair with the checks in RefreshGuild: Once 0, 0 with Check_Once(0, 0) and Once
    // 4, 0 with Check_Once(4, 0). Change them together.
    if (UIGuildNotify* guide = UIGuildNotify::Instance()) {
        if (GameObject* mainOpen = GetOpen(kMain))
            guide->SetTarget(UIGuildNotify::Type::Start, 2, 8, mainOpen->transform());
        if (ui::Image* puzzle = At(openSprites, kPuzzle))
            guide->SetTarget(UIGuildNotify::Type::Once, 0, 0, puzzle->transform());
        if (ui::Image* character = At(openSprites, kCharacter))
            guide->SetTarget(UIGuildNotify::Type::Once, 4, 0, character->transform());
        if (ui::RectTransform* mainGraphic = GetOpenGraphic(kMain))
            guide->SetTarget(UIGuildNotify::Type::Once, 4, 2, mainGraphic);
    }
    // Hidden locks match locked_, whose entries start as false, until RefreshGuild works out the
    // real state.
    for (ui::Image* lock : locks)
        if (lock != nullptr) lock->gameObject()->SetActive(false);
    ShieldTouches(false);
}

void BottomManager::OnDestroy() {
    // Only the registered bar clears the reference, so destroying a second one leaves the first
    // reachable.
    if (registered.Get() == this) registered = nullptr;
}

const std::string* BottomManager::GetKey(int id) const {
    switch (id) {
        case kChest:
            return &chestKey;
        case kCharacter:
            return &characterKey;
        case kMain:
            return &mainKey;
        case kBuild:
            return &buildKey;
        case kPuzzle:
            return &puzzleKey;
        default:
            return nullptr;
    }
}

GameObject* BottomManager::GetOpen(int id) const {
    return At(opens, id);
}

ui::Image* BottomManager::GetFill(int id) const {
    return At(fills, id);
}

Animation* BottomManager::GetOpenAnimation(int id) const {
    GameObject* open = GetOpen(id);
    return open != nullptr ? open->GetComponent<Animation>() : nullptr;
}

Animation* BottomManager::GetFillAnimation(int id) const {
    ui::Image* fill = GetFill(id);
    return fill != nullptr ? fill->gameObject()->GetComponent<Animation>() : nullptr;
}

ui::RectTransform* BottomManager::GetFillParent(int id) const {
    return At(fillParents, id);
}

ui::RectTransform* BottomManager::GetOpenGraphic(int id) const {
    return At(openGraphics, id);
}

void BottomManager::Init() {
    lastID = currentID = kMain;
    if (selectLbl != nullptr) selectLbl->SetText(Localization::Get(mainKey));
    RefreshGuild();
}

void BottomManager::ShieldTouches(bool on) {
    if (mask != nullptr) mask->SetActive(on);
}

void BottomManager::To(int id) {
    // currentID moves only when Commit gets past its wait, so a second choice made before that is
    // still animated from the old tab.
    if (id == currentID || id < 0 || id > 4) return;
    const int old = currentID;
    if (id < old) {
        // Going from 3 to 1, fills 2 and 3 play MoveLeftToRight, button 2 in between plays
        // Button_RightIn2, button 3 plays Button_LeftOut and button 1 plays Button_RightIn.
        for (int i = id + 1; i <= old; ++i)
            PlayClip(GetFillAnimation(i), "MoveLeftToRight");
        for (int i = id + 1; i < old; ++i)
            PlayClip(GetOpenAnimation(i), "Button_RightIn2");
        // The old button's first child is placed before its clip starts: at x 120 when going to a
        // lower tab, at zero when going to a higher one.
        if (GameObject* button = GetOpen(old); button != nullptr && button->transform()->childCount() > 0) {
            Transform* first = button->transform()->GetChild(0);
            const Vector3 p = first->localPosition();
            first->SetLocalPosition(Vector3(120.0f, p.y, p.z));
        }
        PlayClip(GetOpenAnimation(old), "Button_LeftOut");
        PlayClip(GetOpenAnimation(id), "Button_RightIn");
    } else {
        // The mirror case: from 1 to 3, fills 2 and 3 play MoveRightToLeft, button 2 plays
        // Button_LeftIn2, button 1 plays Button_RightOut and button 3 plays Button_LeftIn.
        for (int i = old + 1; i <= id; ++i)
            PlayClip(GetFillAnimation(i), "MoveRightToLeft");
        for (int i = old + 1; i < id; ++i)
            PlayClip(GetOpenAnimation(i), "Button_LeftIn2");
        if (GameObject* button = GetOpen(old); button != nullptr && button->transform()->childCount() > 0)
            button->transform()->GetChild(0)->SetLocalPosition(Vector3::zero());
        PlayClip(GetOpenAnimation(old), "Button_RightOut");
        PlayClip(GetOpenAnimation(id), "Button_LeftIn");
    }
    if (ui::RectTransform* parent = GetFillParent(id)) {
        const Vector2 at = parent->anchoredPosition();
        if (selectThumb != nullptr) {
            SpringPosition* first =
                SpringPosition::Begin(selectThumb->gameObject(), Vector3(at.x, at.y, 0.0f), springStrength);
            // Both marks spring to the same point, but only this one reports its arrival, so
            // OnFinish is not run twice for one move.
            first->onFinished = [this] { OnFinish(); };
        }
        if (selectThumb2 != nullptr)
            SpringPosition::Begin(selectThumb2->gameObject(), Vector3(at.x, at.y, 0.0f), springStrength);
    }
    // The 3D camera moves only on the way to the main tab: from 4 it plays FromRight, from 0
    // FromLeft.
    if (id == kMain) {
        UIScreenController* ui = UIScreenController::Instance();
        if (ui != nullptr && ui->Camera3D != nullptr)
            PlayClip(ui->Camera3D->GetComponent<Animation>(), id < old ? "FromRight" : "FromLeft");
    }
    lastID = old;
    // A pending commit is stopped first, so the last choice wins: 2 to 3 and then to 4 within the
    // wait leaves currentID at 4.
    if (commit_) StopRoutine(commit_);
    commit_ = StartRoutine(Commit(id));
}

Routine BottomManager::Commit(int id) {
    // The old label goes before the wait; OnFinish writes the new one.
    if (selectLbl != nullptr) selectLbl->SetText("");
    co_await WaitForSeconds(wait);
    currentID = id;
    // Emptying the handle keeps the next To from stopping a routine that has already ended.
    commit_ = RoutineHandle{};
}

void BottomManager::OnFinish() {
    // Shrinking comes before growing, so if both ids name the same tab its graphic ends at the
    // large size.
    if (ui::RectTransform* last = GetOpenGraphic(lastID)) last->SetSizeDelta(Vector2(120.0f, 110.0f));
    if (ui::RectTransform* current = GetOpenGraphic(currentID))
        current->SetSizeDelta(Vector2(240.0f, 120.0f));
    if (selectLbl != nullptr)
        if (const std::string* key = GetKey(currentID)) selectLbl->SetText(Localization::Get(*key));
}

void BottomManager::SetLocked(int id, bool locked) {
    // The flag is kept even when the tab has no images, since the badges depend on the flag and
    // not on what is visible.
    if (id >= 0 && id < 5) locked_[static_cast<size_t>(id)] = locked;
    if (ui::Image* lock = At(locks, id)) lock->gameObject()->SetActive(locked);
    if (ui::Image* sprite = At(openSprites, id)) sprite->gameObject()->SetActive(!locked);
    if (ui::RectTransform* graphic = GetOpenGraphic(id)) graphic->gameObject()->SetActive(!locked);
}

bool BottomManager::IsLocked(int id) const {
    return id >= 0 && id < 5 && locked_[static_cast<size_t>(id)];
}

void BottomManager::RefreshGuild() {
    using Type = UIGuildNotify::Type;
    UIGuildNotify* guide = UIGuildNotify::Instance();
    GameDataInfo& profile = GameDataInfo::Instance();
    UIScreenController* ui = UIScreenController::Instance();
    // The locks are worked out on any screen, but the guide's Check_Once calls are made only while
    // FrontUI is on top.
    const bool onMain = ui != nullptr && ui->GetTopScreenName() == "FrontUI";

    // Either of the two start steps is enough to open the build tab. The main tab is not set in
    // this method, so it stays open.
    SetLocked(kBuild, !(Finished(guide, Type::Start, 2) || Finished(guide, Type::Start, 0)));

    const bool puzzleByGuide = profile.tutorialCompleted() && Finished(guide, Type::Once, 1);
    if (onMain && puzzleByGuide && guide != nullptr) guide->Check_Once(0, 0);
    // A helmet unlocking type other than normal opens the puzzle tab even when the tutorial or
    // guide condition fails.
    SetLocked(kPuzzle, !(puzzleByGuide || profile.HelmetUnlockingType() != Helmets::HelmType::normal));

    bool character = Started(guide, Type::Once, 4) && profile.numberOfRuns() > 1;
    // Check_Once stands left of the || so that it runs even when character is already true;
    // swapped, it would be skipped.
    if (onMain && guide != nullptr) character = guide->Check_Once(4, 0) || character;
    SetLocked(kCharacter, !character);

    SetLocked(kChest, !(Started(guide, Type::Once, 1) || profile.amountOfSliverChestsOpened() > 0));
}

void BottomManager::Badge(GameObject* badge, Behaviour* tween, bool show) {
    if (badge == nullptr) return;
    badge->SetActive(show);
    if (tween != nullptr) tween->SetEnabled(show);
    // A tween disabled in mid-swing would leave the badge tilted, so a hidden badge is turned back
    // upright for its next show.
    if (!show) badge->transform()->SetLocalRotation(Quaternion::identity());
}

void BottomManager::Update() {
    GameDataInfo& profile = GameDataInfo::Instance();
    Badge(canChestOpen, chestTween,
          !IsLocked(kChest) && profile.CanSliverOpenNow() &&
              profile.GetUpgradeAmount(PropType::sliverChest) > 0);
    Badge(canBuild, buildTween,
          !IsLocked(kBuild) && Cultivate::DataBase::Instance().GetUFurnitureCategory() != 0);

    // With the character parent at 200, its fill at 10, the chest parent at 50 and an interval of
    // 4, the width is 156. Fractions are cut off, and missing parts count as 0. The chest fill's
    // own x is left out; To animates fills from 1 upward, never fill 0.
    const float chestWidth = std::trunc(LocalX(GetFillParent(kCharacter)) + LocalX(GetFill(kCharacter)) -
                                        LocalX(GetFillParent(kChest)) - fillInterval);
    SetWidth(chestTipBg, chestWidth);
    SetWidth(chestTip, chestWidth);
    // Here the build fill's x is subtracted too, because that fill can move during a tab change.
    // Working this out each frame lets the tip follow the clips.
    const float buildWidth =
        std::trunc(LocalX(GetFillParent(kPuzzle)) + LocalX(GetFill(kPuzzle)) - LocalX(GetFillParent(kBuild)) -
                   LocalX(GetFill(kBuild)) - fillInterval);
    SetWidth(buildTipBg, buildWidth);
    SetWidth(buildTip, buildWidth);

    const struct {
        GameObject* badge;
        int tab;
    } badges[] = {{canChestOpen, kChest}, {canBuild, kBuild}};
    for (const auto& b : badges) {
        ui::Image* fill = GetFill(b.tab);
        if (b.badge == nullptr || fill == nullptr) continue;
        // Each badge is placed 4 units right of its fill in world space, even while hidden, so it
        // is in place when it appears.
        b.badge->transform()->SetPosition(fill->transform()->position() + Vector3(4.0f, 0.0f, 0.0f));
    }
}
